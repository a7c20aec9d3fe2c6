/*
 * The History window. A HistoryBrowser supplies the data, and three tables show it through
 * HistoryTableModel callbacks: the entries, the search hits (shown in place of the entries while
 * there is search text), and the chosen entry's programs. One timer polls for new entries; a
 * second delays the search after typing. selectingQuietly mutes the selection callbacks while code
 * changes selections, so only the user's own choices pick entries or send programs to
 * CurrentProgramData. "Open as Library" passes the chosen entry's state to the installed
 * HistoryLibraryHook, and data changes repaint the programs so their Library column follows the
 * library.
 */
#include "ui/history/HistoryComponent.h"

#include "base/StringTable.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "ui/FontLibrary.h"
#include "ui/history/HistoryLibraryHook.h"
#include "ui/history/HistoryProgramDragItem.h"

namespace ui
{

namespace
{

// Ids for the two timers; timerCallback treats any id other than searchTimer as the poll.
enum Timers
{
    pollTimer,
    searchTimer
};

// The library that the Library column and the row marks compare against.
const data::LibraryData& shownLibrary()
{
    return data::DataCenter::getInstance()->getLibraryData();
}

juce::String slotText(int slot)
{
    // Slots are 0-based and shown 1-based with three digits: slot 4 gives "005".
    return juce::String::formatted("%03d", slot + 1);
}

// The text under the prefix and the capitalised word: "HistoryKind" and "receive" give "HistoryKindReceive".
// A word without a text (from a newer program's entry) stands as it is.
juce::String textFor(const char* prefix, const juce::String& word)
{
    const auto text =
        base::StringTable::text(prefix + word.substring(0, 1).toUpperCase() + word.substring(1));
    return text.isEmpty() ? word : text;
}

std::vector<int> rowsOf(const juce::SparseSet<int>& rows)
{
    // A SparseSet indexed by position yields each selected row in ascending order.
    std::vector<int> list;
    for (int i = 0; i < rows.size(); ++i)
        list.push_back(rows[i]);
    return list;
}

// "programs 2, 5, user scales 1": the records of an entry that is not a whole library or preset.
juce::String describeRecords(const file::EntrySummary& entry)
{
    juce::StringArray parts;
    // Each record kind with slots adds one part with its ranges; favorites add a plain word, with
    // no numbers.
    const auto add = [&parts](const char* key, const std::vector<int>& slots)
    {
        if (!slots.empty())
            parts.add(base::StringTable::text(key).replace("%1", file::HistoryState::slotRanges(slots)));
    };
    add("HistoryRecordsPrograms", entry.programSlots);
    add("HistoryRecordsScales", entry.scaleSlots);
    add("HistoryRecordsOctaves", entry.octaveSlots);
    if (entry.favorites)
        parts.add(base::StringTable::text("HistoryRecordsFavorites"));
    return parts.joinIntoString(", ");
}

} // namespace

juce::String HistoryComponent::describeEntry(const file::EntrySummary& entry)
{
    // A whole library, a preset or a program file says what it is; the parts of the memory
    // that a receive or write covered say which they were.
    const auto wholeKind = entry.scope == file::scope::library || entry.scope == file::scope::preset ||
                           entry.scope == file::scope::program;
    // An empty description, for a whole kind or an entry with no records, falls back to the
    // scope's own text.
    auto what = wholeKind ? juce::String() : describeRecords(entry);
    if (what.isEmpty())
        what = textFor("HistoryScope", entry.scope);
    // The localised pattern places the kind and the description at its {kind} and {scope} markers.
    return base::StringTable::text("HistoryEntryWhat")
        .replace("{kind}", textFor("HistoryKind", entry.kind))
        .replace("{scope}", what);
}

HistoryComponent::HistoryComponent(const juce::File& databaseFile) : browser(databaseFile)
{
    setLookAndFeel(&lookAndFeel);
    searchLabel.setText(base::StringTable::text("HistorySearchLabel"), juce::dontSendNotification);
    searchLabel.setFont(FontLibrary::getInstance()->getFont("Label"));
    searchBox.setFont(FontLibrary::getInstance()->getFont("Label"));
    searchBox.setTextToShowWhenEmpty(base::StringTable::text("HistorySearchHint"), juce::Colour(0xff808080));
    // The scheme's editors have no outline, and on the light scheme's white the box would not show.
    const auto dark = ui::DefaultLookAndFeel::isDarkScheme();
    searchBox.setColour(juce::TextEditor::outlineColourId, juce::Colour(dark ? 0xff666666 : 0xff8e989b));
    searchBox.setColour(juce::TextEditor::focusedOutlineColourId,
                        juce::Colour(dark ? 0xffd3d3d3 : 0xff000000));
    // Each keystroke restarts the search timer, so a search runs searchDelayMs after the last key;
    // Return searches at once.
    searchBox.onTextChange = [this] { startTimer(searchTimer, searchDelayMs); };
    searchBox.onReturnKey = [this] { searchNow(); };
    statusLabel.setFont(FontLibrary::getInstance()->getFont("Label"));
    openButton.setButtonText(base::StringTable::text("HistoryOpenAsLibrary"));
    openButton.onClick = [this] { openChosenEntry(); };
    // Stays disabled until showEntry finds a chosen entry and an installed hook.
    openButton.setEnabled(false);
    moreButton.setButtonText(base::StringTable::text("HistoryShowMore"));
    moreButton.onClick = [this] { showMoreHits(); };

    setUpEntryTable();
    setUpHitTable();
    setUpProgramTable();
    // The hit table and the more button start hidden; addChildComponent adds them without showing
    // them.
    hitTable.setVisible(false);
    for (auto* child : std::initializer_list<juce::Component*>{&searchLabel, &searchBox, &entryTable,
                                                               &programTable, &statusLabel, &openButton})
        addAndMakeVisible(child);
    addChildComponent(hitTable);
    addChildComponent(moreButton);

    // The first list is read before the listener and the poll start.
    refreshEntries();
    data::DataChangeBroadcaster::getInstance()->addListener(this);
    startTimer(pollTimer, pollIntervalMs);
    setSize(1080, 600);
}

HistoryComponent::~HistoryComponent()
{
    // Timers and the listener go first, so no callback reaches a component being destroyed;
    // getInstanceWithoutCreating avoids making a broadcaster only to leave it.
    stopTimer(pollTimer);
    stopTimer(searchTimer);
    if (auto* broadcaster = data::DataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener(this);
    // The tables drop tableLookAndFeel before that member is destroyed with this object.
    for (auto* table : {&entryTable, &hitTable, &programTable})
        table->setLookAndFeel(nullptr);
    setLookAndFeel(nullptr);
}

int HistoryComponent::timeColumnWidth()
{
    // Every digit is about as wide as the widest, so one time stands for all.
    return HistoryTableModel::widthFor(HistoryBrowser::localTime("2026-12-28T22:58:58.000Z"));
}

void HistoryComponent::setUpEntryTable()
{
    // The measured width is passed twice, as the column's width and as its second size value.
    const auto timeWidth = timeColumnWidth();
    // What an entry covered says the most, so it gets the room; the counts need little.
    HistoryTableModel::setUp(entryTable, {{"HistoryColumnTime", timeWidth, timeWidth},
                                          {"HistoryColumnWhat", 230},
                                          {"HistoryColumnWhere", 150},
                                          {"HistoryColumnPrograms", 70},
                                          {"HistoryColumnChanged", 60}});
    entryTable.setLookAndFeel(&tableLookAndFeel);
    entryModel.numRows = [this] { return static_cast<int>(browser.getEntries().size()); };
    entryModel.cellText = [this](int row, int column) -> juce::String
    {
        const auto& entries = browser.getEntries();
        if (!juce::isPositiveAndBelow(row, static_cast<int>(entries.size())))
            return {};
        const auto& entry = entries[static_cast<size_t>(row)];
        switch (column)
        {
        case 0:
            return HistoryBrowser::localTime(entry.time);
        case 1:
            return describeEntry(entry);
        case 2:
            return HistoryBrowser::describeSource(entry.source);
        case 3:
            return juce::String(entry.programs);
        default:
            return juce::String(entry.changed);
        }
    };
    entryModel.selectionChanged = [this] { entryChosen(); };
}

void HistoryComponent::setUpHitTable()
{
    const auto timeWidth = timeColumnWidth();
    HistoryTableModel::setUp(hitTable, {{"HistoryColumnName", 140},
                                        {"HistoryColumnNumber", 50},
                                        {"HistoryColumnWhat", 90},
                                        {"HistoryColumnWhere", 200},
                                        {"HistoryColumnTime", timeWidth, timeWidth}});
    hitTable.setLookAndFeel(&tableLookAndFeel);
    // Multiple rows can be selected for dragging, but hitChosen acts only on a single selected
    // row.
    hitTable.setMultipleSelectionEnabled(true);
    hitModel.numRows = [this] { return static_cast<int>(browser.getHits().size()); };
    hitModel.cellText = [this](int row, int column) -> juce::String
    {
        const auto& hits = browser.getHits();
        if (!juce::isPositiveAndBelow(row, static_cast<int>(hits.size())))
            return {};
        const auto& hit = hits[static_cast<size_t>(row)];
        switch (column)
        {
        case 0:
            return FontLibrary::printable(hit.name);
        case 1:
            return slotText(hit.slot);
        case 2:
            return textFor("HistoryKind", hit.kind);
        case 3:
            return HistoryBrowser::describeSource(hit.source);
        default:
            return HistoryBrowser::localTime(hit.time);
        }
    };
    hitModel.selectionChanged = [this] { hitChosen(); };
    hitModel.dragDescription = [this](const juce::SparseSet<int>& rows)
    {
        std::vector<data::ProgramData> programs;
        // Hits whose program is gone are skipped; if none remain, dragPrograms gives an empty var.
        for (const auto row : rowsOf(rows))
            if (auto program = browser.hitProgram(static_cast<size_t>(row)))
                programs.push_back(*program);
        return dragPrograms(programs);
    };
}

void HistoryComponent::setUpProgramTable()
{
    HistoryTableModel::setUp(
        programTable,
        {{"HistoryColumnNumber", 50}, {"HistoryColumnName", 150}, {"HistoryColumnLibrary", 110}});
    programTable.setLookAndFeel(&tableLookAndFeel);
    programTable.setMultipleSelectionEnabled(true);
    programModel.numRows = [this] { return static_cast<int>(browser.getProgramSlots().size()); };
    programModel.cellText = [this](int row, int column) -> juce::String
    {
        // slotAt gives -1 for a row outside the slot list, which gives an empty cell.
        const auto slot = slotAt(row);
        if (slot < 0)
            return {};
        switch (column)
        {
        case 0:
            return slotText(slot);
        case 1:
            // trimEnd drops the trailing spaces that pad the stored name.
            return FontLibrary::printable(browser.getProgram(slot).getProgramName().trimEnd());
        default:
            return browser.differsFromLibrary(slot, shownLibrary())
                       ? base::StringTable::text("HistoryDiffers")
                       : juce::String();
        }
    };
    programModel.isMarked = [this](int row)
    {
        const auto slot = slotAt(row);
        // Uses the same test as the Library column, so a marked row always reads as differing.
        return slot >= 0 && browser.differsFromLibrary(slot, shownLibrary());
    };
    programModel.selectionChanged = [this] { programChosen(); };
    programModel.dragDescription = [this](const juce::SparseSet<int>& rows)
    {
        std::vector<data::ProgramData> programs;
        for (const auto row : rowsOf(rows))
            if (const auto slot = slotAt(row); slot >= 0)
                programs.push_back(browser.getProgram(slot));
        return dragPrograms(programs);
    };
}

int HistoryComponent::slotAt(int row) const
{
    const auto& slots = browser.getProgramSlots();
    // Callers check for -1 before using the slot.
    return juce::isPositiveAndBelow(row, static_cast<int>(slots.size())) ? slots[static_cast<size_t>(row)]
                                                                         : -1;
}

juce::var HistoryComponent::dragPrograms(const std::vector<data::ProgramData>& programs) const
{
    return programs.empty() ? juce::var() : HistoryProgramDragItem::create(programs);
}

void HistoryComponent::refreshEntries()
{
    // The result is ignored here; updateStatus shows any problem the browser kept.
    browser.refresh();
    entryTable.updateContent();
    // New entries arrive at the top and shift the rows, so the chosen entry's row is selected
    // again after updateContent.
    selectChosenEntryRow();
    entryTable.repaint();
    updateStatus();
}

bool HistoryComponent::selectChosenEntryRow(bool scrollToIt)
{
    // The row highlighted is always the entry whose programs show and that "Open as Library"
    // opens: none when that entry is not listed (older than the listed ones) or none is chosen.
    const juce::ScopedValueSetter<bool> quiet(selectingQuietly, true);
    const auto chosen = browser.getChosenEntry();
    const auto& entries = browser.getEntries();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [chosen](const auto& entry) { return entry.id == chosen; });
    if (chosen == 0 || found == entries.end())
    {
        entryTable.deselectAllRows();
        return false;
    }
    // Polling refreshes keep the scroll position; only a return from a search scrolls to the row.
    entryTable.selectRow(static_cast<int>(found - entries.begin()), !scrollToIt, true);
    return true;
}

void HistoryComponent::searchNow()
{
    // Stopping the delay timer stops a Return search from running a second time when the timer
    // fires.
    stopTimer(searchTimer);
    const auto text = searchBox.getText();
    browser.search(text);
    const auto searching = text.isNotEmpty();
    {
        const juce::ScopedValueSetter<bool> quiet(selectingQuietly, true);
        // Old hit selections are cleared quietly, so hitChosen never runs on rows that now belong
        // to other hits.
        hitTable.deselectAllRows();
    }
    // Nothing found: no entry's programs stay on show as if they were.
    if (searching && browser.getHits().empty())
        showEntry(0);
    hitTable.updateContent();
    hitTable.repaint();
    // Both tables share the same bounds, so exactly one of them shows at a time.
    hitTable.setVisible(searching);
    entryTable.setVisible(!searching);
    // Back to the list: the entry of the hit last chosen is highlighted there, or, when it is
    // older than the listed entries, no entry shows.
    if (!searching && !selectChosenEntryRow(true))
        showEntry(0);
    updateStatus();
}

void HistoryComponent::showMoreHits()
{
    // The result is ignored; updateStatus shows a failure from the browser's problem.
    browser.loadMoreHits();
    hitTable.updateContent();
    hitTable.repaint();
    updateStatus();
}

void HistoryComponent::entryChosen()
{
    // Only a single valid selected row chooses an entry; clearing or extending the selection keeps
    // the current one.
    if (selectingQuietly)
        return;
    const auto row = entryTable.getSelectedRow();
    const auto& entries = browser.getEntries();
    if (entryTable.getNumSelectedRows() == 1 &&
        juce::isPositiveAndBelow(row, static_cast<int>(entries.size())))
        showEntry(entries[static_cast<size_t>(row)].id);
}

void HistoryComponent::hitChosen()
{
    // A multi-row selection is kept for dragging and does not change what is shown.
    if (selectingQuietly || hitTable.getNumSelectedRows() != 1)
        return;
    const auto row = static_cast<size_t>(hitTable.getSelectedRow());
    const auto program = browser.hitProgram(row);
    if (!program)
        return;
    const auto& hit = browser.getHits()[row];
    // The hit's program goes to the current program before its entry is loaded; hitProgram has
    // just read that entry's records.
    data::CurrentProgramData::getInstance()->setHistoryProgram(hit.slot, *program);
    // Loads the hit's entry and highlights it in the hidden entry list, so it is ready when the
    // search is cleared.
    showEntry(hit.entry);
    selectChosenEntryRow();
    const auto& slots = browser.getProgramSlots();
    const auto found = std::find(slots.begin(), slots.end(), hit.slot);
    // The hit's slot is selected quietly, so programChosen does not send the same program a second
    // time.
    if (found != slots.end())
    {
        const juce::ScopedValueSetter<bool> quiet(selectingQuietly, true);
        programTable.selectRow(static_cast<int>(found - slots.begin()));
    }
}

void HistoryComponent::showEntry(std::int64_t id)
{
    // Id 0 means showing no entry; any other id is loaded, and a failed load also leaves no entry
    // chosen.
    if (id == 0)
        browser.clearChosenEntry();
    else
        browser.chooseEntry(id);
    {
        // The old selection belongs to another entry's rows, so it is dropped quietly.
        const juce::ScopedValueSetter<bool> quiet(selectingQuietly, true);
        programTable.deselectAllRows();
    }
    programTable.updateContent();
    programTable.repaint();
    openButton.setEnabled(browser.getChosenEntry() != 0 && HistoryLibraryHook::getInstalled() != nullptr);
}

void HistoryComponent::programChosen()
{
    if (selectingQuietly || programTable.getNumSelectedRows() != 1)
        return;
    const auto slot = slotAt(programTable.getSelectedRow());
    if (slot < 0)
        return;
    data::CurrentProgramData::getInstance()->setHistoryProgram(slot, browser.getProgram(slot));
}

juce::String HistoryComponent::describeUnknown(const file::HistoryState& state)
{
    juce::StringArray parts;
    // Each kind with unknown slots adds its ranges; favorites add a word only when unknown.
    const auto add = [&parts](const char* key, std::span<const bool> known)
    {
        if (const auto ranges = file::HistoryState::unknownRanges(known); ranges.isNotEmpty())
            parts.add(base::StringTable::text(key).replace("%1", ranges));
    };
    add("HistoryRecordsPrograms", state.programKnown);
    add("HistoryRecordsScales", state.scaleKnown);
    add("HistoryRecordsOctaves", state.octaveKnown);
    if (!state.favoritesKnown)
        parts.add(base::StringTable::text("HistoryRecordsFavorites"));
    return parts.joinIntoString(", ");
}

void HistoryComponent::openChosenEntry()
{
    auto* hook = HistoryLibraryHook::getInstalled();
    // The state is read even without a hook, and updateStatus follows, so a read failure shows in
    // the status line.
    const auto state = browser.chosenState();
    updateStatus();
    if (hook == nullptr || state == nullptr)
        return;
    // A whole state opens with no question. Otherwise the question names the unknown parts at %1
    // and their count at %2.
    hook->openAsLibrary(state->library, state->isWhole()
                                            ? juce::String()
                                            : base::StringTable::text("HistoryPlaceholderQuestion")
                                                  .replace("%1", describeUnknown(*state))
                                                  .replace("%2", juce::String(state->countUnknown())));
}

void HistoryComponent::updateStatus()
{
    // A visible hit table is what marks search mode here.
    const auto searching = hitTable.isVisible();
    moreButton.setVisible(searching && browser.hasMoreHits());
    // The status shows one text, in this order of priority: a database problem, then the count
    // read so far with more to come, then the no-hits message.
    auto text = browser.getProblem();
    if (text.isEmpty() && moreButton.isVisible())
        text =
            base::StringTable::text("HistoryMoreHits").replace("%1", juce::String(browser.getHits().size()));
    if (text.isEmpty() && searching && browser.getHits().empty())
        text = base::StringTable::text("HistoryNoHits").replace("%1", searchBox.getText());
    statusLabel.setText(text, juce::dontSendNotification);
}

void HistoryComponent::dataChanged()
{
    // Only the program table depends on the library, through its Library column and its marks.
    programTable.repaint();
}

void HistoryComponent::timerCallback(int timerId)
{
    // The poll refreshes only when the data version moved or the history cannot be opened.
    if (timerId == searchTimer)
        searchNow();
    else if (browser.hasNewEntries())
        refreshEntries();
}

void HistoryComponent::paint(juce::Graphics& g)
{
    g.fillAll(DefaultLookAndFeel::windowBackground());
}

void HistoryComponent::resized()
{
    // An 8-pixel margin all round, a 28-pixel search row, an 8-pixel gap, and below it a 28-pixel
    // button row.
    auto area = getLocalBounds().reduced(8);
    auto top = area.removeFromTop(28);
    // At least 120 pixels wide, or the label's text width plus 12.
    searchLabel.setBounds(top.removeFromLeft(juce::jmax(
        120, juce::roundToInt(FontLibrary::textWidth(searchLabel.getFont(), searchLabel.getText())) + 12)));
    searchBox.setBounds(top);
    area.removeFromTop(8);
    auto bottom = area.removeFromBottom(28);
    const auto buttonWidth = [this](juce::TextButton& button)
    {
        const auto font = lookAndFeel.getTextButtonFont(button, 28);
        // Each button is at least 120 pixels wide, or its text width plus 32.
        return juce::jmax(120, juce::roundToInt(FontLibrary::textWidth(font, button.getButtonText())) + 32);
    };
    openButton.setBounds(bottom.removeFromRight(buttonWidth(openButton)));
    bottom.removeFromRight(8);
    moreButton.setBounds(bottom.removeFromRight(buttonWidth(moreButton)));
    statusLabel.setBounds(bottom.withTrimmedRight(8));
    area.removeFromBottom(8);
    // The programs need little room (a number, a name of twelve characters and a mark); the
    // entries' list takes the rest, and its time column stays whole however narrow it gets.
    auto left = area.removeFromLeft(area.getWidth() - juce::jlimit(220, 400, area.getWidth() * 30 / 100));
    entryTable.setBounds(left);
    // The hit table takes the entries' place in the same bounds.
    hitTable.setBounds(left);
    area.removeFromLeft(8);
    programTable.setBounds(area);
}

} // namespace ui
