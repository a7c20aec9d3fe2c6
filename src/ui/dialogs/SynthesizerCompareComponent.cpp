/*
 * Lists each slot where a synthesizer state and the library differ, and copies chosen rows from
 * the synthesizer into the library. refresh rebuilds rows from LibraryChanges::between in the
 * order programs, scales, octaves and then favorites. The list model reads those rows through
 * getRowTexts. libraryWithSelectionTaken builds a library copy with every known selected row
 * replaced; it decides whether Take is enabled and, through takeSelected, is what gets applied,
 * after which refresh compares again. Write ends the dialog with resultWriteChanges and Close with
 * 0.
 */
#include "ui/dialogs/SynthesizerCompareComponent.h"

#include "base/StringTable.h"
#include "data/DataCenter.h"
#include "editing/LibraryEdits.h"
#include "ui/FontLibrary.h"

namespace ui
{

namespace
{

const data::LibraryData& library()
{
    return data::DataCenter::getInstance()->getLibraryData();
}

juce::String favoritesText(const data::FavoriteData& favorites)
{
    juce::StringArray numbers;
    for (int slot = 0; slot < data::FavoriteData::numSlots; ++slot)
        numbers.add(juce::String(favorites.getFavorite(0, slot) + 1));
    return numbers.joinIntoString(" ");
}

juce::String numbered(const char* key, int slot)
{
    // Slot numbers show one-based: slot 0 reads 1.
    return base::StringTable::text(key).replace("%1", juce::String(slot + 1));
}

// Both sides of a tuning row: the first entry in which they differ, as note and cents, and on
// the library's side how many more differ.
template <typename Tuning>
juce::StringArray tuningTexts(const Tuning& ours, const Tuning& theirs, bool theirsKnown,
                              const juce::String& unknown)
{
    // An entry differs when its note or its fraction differs; the indexes are collected in order.
    std::vector<int> differing;
    for (int n = 0; n < static_cast<int>(Tuning::numEntries); ++n)
        if (ours.getNote(n) != theirs.getNote(n) || ours.getFraction(n) != theirs.getFraction(n))
            differing.push_back(n);
    // With no difference at all, entry 0 is shown on both sides.
    const auto first = differing.empty() ? 0 : differing.front();
    const auto entry = [first](const Tuning& tuning)
    {
        return base::StringTable::text("CompareTuningEntry")
            .replace("%1", juce::String(first + 1))
            .replace("%2", juce::String(tuning.getNote(first)))
            .replace("%3", juce::String(tuning.getCents(first)));
    };
    auto library = entry(ours);
    // With 3 differing entries the library side shows the first and adds the "more" text with 2.
    if (differing.size() > 1)
        library
            << base::StringTable::text("CompareTuningMore").replace("%1", juce::String(differing.size() - 1));
    // The synthesizer side shows the unknown text when that slot was never read from it.
    return {library, theirsKnown ? entry(theirs) : unknown};
}

// Widths of the slot and library columns; the synthesizer column takes whatever width the row has
// left.
constexpr int slotColumn = 160;
constexpr int sideColumn = 224;

} // namespace

SynthesizerCompareComponent::SynthesizerCompareComponent(const file::HistoryState& synthesizerState)
    : synthesizer(synthesizerState)
{
    const auto font = FontLibrary::getInstance()->getFont("DialogText");
    header.setFont(font);
    header.setBounds(16, 12, 608, 20);
    addChild(header);

    list.setModel(this);
    list.setRowHeight(20);
    list.setMultipleSelectionEnabled(true);
    list.setOutlineThickness(1);
    const auto dark = ui::DefaultLookAndFeel::isDarkScheme();
    // The list colours follow the scheme in use when the dialog is built.
    list.setColour(juce::ListBox::backgroundColourId, juce::Colour(dark ? 0xff262626 : 0xffffffff));
    list.setColour(juce::ListBox::outlineColourId, juce::Colour(dark ? 0xff707070 : 0xffa0a0a0));
    list.setBounds(16, 60, 608, 260);
    addChild(list);

    takeButton.setButtonText(base::StringTable::text("CompareTakeButton"));
    takeButton.setBounds(16, 332, 200, 24);
    takeButton.onClick = [this] { takeSelected(); };
    addChild(takeButton);

    writeButton.setButtonText(base::StringTable::text("MenuMidiWriteChanges"));
    writeButton.setBounds(384, 332, 140, 24);
    writeButton.onClick = [this] { finish(resultWriteChanges); };
    addChild(writeButton);

    closeButton.setButtonText(base::StringTable::text("CommonClose"));
    closeButton.setBounds(532, 332, 92, 24);
    closeButton.onClick = [this] { finish(0); };
    addChild(closeButton);

    setSize(640, 370);
    // Runs last because it sets the enabled state of Write and Take, which must exist by then.
    refresh();
}

void SynthesizerCompareComponent::refresh()
{
    const auto changes = file::LibraryChanges::between(synthesizer, library());
    rows.clear();
    for (const auto n : changes.programs)
        rows.push_back({Row::program, n});
    for (const auto i : changes.scales)
        rows.push_back({Row::scale, i});
    for (const auto i : changes.octaves)
        rows.push_back({Row::octave, i});
    if (changes.favorites)
        rows.push_back({Row::favorites, 0});
    header.setText(
        rows.empty() ? base::StringTable::text("CompareNoDifference")
                     : base::StringTable::text("CompareDifferences").replace("%1", juce::String(rows.size())),
        juce::dontSendNotification);
    // Old selections would point at different rows after the rebuild, so they are cleared first.
    list.deselectAllRows();
    list.updateContent();
    list.repaint();
    // Write is offered only while a difference remains.
    writeButton.setEnabled(!rows.empty());
    // Called directly, so Take is updated even when clearing the selection reported no change.
    selectedRowsChanged(-1);
}

juce::StringArray SynthesizerCompareComponent::getRowTexts(int index) const
{
    // An out-of-range index gives no texts, so paintListBoxItem draws only the row background.
    if (!juce::isPositiveAndBelow(index, static_cast<int>(rows.size())))
        return {};
    const auto& row = rows[static_cast<size_t>(index)];
    const auto unknown = base::StringTable::text("CompareUnknown");
    switch (row.kind)
    {
    case Row::program:
    {
        const auto known = synthesizer.programKnown[static_cast<size_t>(row.slot)];
        // Three texts per row: the slot, the library's value and the synthesizer's value, with
        // names trimmed of trailing spaces.
        return {numbered("CompareSlotProgram", row.slot),
                FontLibrary::printable(library().getProgram(row.slot).getProgramName().trimEnd()),
                known ? FontLibrary::printable(
                            synthesizer.library.getProgram(row.slot).getProgramName().trimEnd())
                      : unknown};
    }
    case Row::scale:
    {
        auto texts =
            tuningTexts(library().getScaleTuning(row.slot), synthesizer.library.getScaleTuning(row.slot),
                        synthesizer.scaleKnown[static_cast<size_t>(row.slot)], unknown);
        texts.insert(0, numbered("CompareSlotScale", row.slot));
        return texts;
    }
    case Row::octave:
    {
        auto texts =
            tuningTexts(library().getOctaveTuning(row.slot), synthesizer.library.getOctaveTuning(row.slot),
                        synthesizer.octaveKnown[static_cast<size_t>(row.slot)], unknown);
        texts.insert(0, numbered("CompareSlotOctave", row.slot));
        return texts;
    }
    case Row::favorites:
        // Favorites fall through to the return after the switch, which also serves as the only
        // path for them.
        break;
    }
    return {base::StringTable::text("CompareSlotFavorites"), favoritesText(library().getFavoriteData()),
            synthesizer.favoritesKnown ? favoritesText(synthesizer.library.getFavoriteData()) : unknown};
}

void SynthesizerCompareComponent::paintListBoxItem(int row, juce::Graphics& g, int width, int height,
                                                   bool selected)
{
    const auto dark = ui::DefaultLookAndFeel::isDarkScheme();
    if (selected)
        g.fillAll(juce::Colour(dark ? 0xff505a70 : 0xffc8d8f0));
    g.setColour(dark ? juce::Colours::white : juce::Colours::black);
    g.setFont(FontLibrary::getInstance()->getFont("DialogText"));
    const auto texts = getRowTexts(row);
    // Example: with a 600-pixel row, the third column gets 600 - 160 - 224 = 216 pixels.
    const int widths[] = {slotColumn, sideColumn, width - slotColumn - sideColumn};
    int x = 6;
    for (int i = 0; i < texts.size(); ++i)
    {
        // Each text is fitted to one line, narrowed to at most 75 %, with 10 pixels kept clear
        // before the next column.
        g.drawFittedText(texts[i], x, 0, widths[i] - 10, height, juce::Justification::centredLeft, 1, 0.75f);
        x += widths[i];
    }
}

void SynthesizerCompareComponent::paint(juce::Graphics& g)
{
    DialogContentComponent::paint(g);
    g.setColour(DefaultLookAndFeel::isDarkScheme() ? juce::Colours::white : juce::Colours::black);
    g.setFont(FontLibrary::getInstance()->getFont("DialogText"));
    const char* keys[] = {"CompareColumnSlot", "CompareColumnLibrary", "CompareColumnSynthesizer"};
    // Headings start at 22: the list's left edge at 16 plus the 6-pixel indent of its row text, so
    // each heading sits over its column.
    const int xs[] = {22, 22 + slotColumn, 22 + slotColumn + sideColumn};
    for (int i = 0; i < 3; ++i)
        g.drawText(base::StringTable::text(keys[i]), xs[i], 38, 210, 18, juce::Justification::centredLeft,
                   true);
}

bool SynthesizerCompareComponent::isKnown(const Row& row) const
{
    const auto slot = static_cast<size_t>(row.slot);
    switch (row.kind)
    {
    case Row::program:
        // A slot the synthesizer side never read is unknown, and there is nothing of its own to
        // take from it.
        return synthesizer.programKnown[slot];
    case Row::scale:
        return synthesizer.scaleKnown[slot];
    case Row::octave:
        return synthesizer.octaveKnown[slot];
    case Row::favorites:
        break;
    }
    return synthesizer.favoritesKnown;
}

std::unique_ptr<data::LibraryData> SynthesizerCompareComponent::libraryWithSelectionTaken() const
{
    auto taken = std::make_unique<data::LibraryData>(library());
    bool any = false;
    const auto selection = list.getSelectedRows();
    for (int i = 0; i < selection.size(); ++i)
    {
        const auto& row = rows[static_cast<size_t>(selection[i])];
        // Unknown rows are skipped, so a selection made only of them takes nothing.
        if (!isKnown(row))
            continue;
        any = true;
        const auto& theirs = synthesizer.library;
        switch (row.kind)
        {
        case Row::program:
            taken->getProgram(row.slot) = theirs.getProgram(row.slot);
            break;
        case Row::scale:
            taken->getScaleTuning(row.slot) = theirs.getScaleTuning(row.slot);
            break;
        case Row::octave:
            taken->getOctaveTuning(row.slot) = theirs.getOctaveTuning(row.slot);
            break;
        case Row::favorites:
            taken->getFavoriteData() = theirs.getFavoriteData();
            break;
        }
    }
    // nullptr means no known row was selected; otherwise the full library copy carries the taken
    // rows.
    return any ? std::move(taken) : nullptr;
}

void SynthesizerCompareComponent::selectedRowsChanged(int)
{
    // Builds the whole taken copy on each selection change just to learn whether anything can be
    // taken.
    takeButton.setEnabled(libraryWithSelectionTaken() != nullptr);
}

void SynthesizerCompareComponent::takeSelected()
{
    if (const auto taken = libraryWithSelectionTaken())
    {
        // The edited copy goes to LibraryEdits, and refresh then compares the synthesizer with the
        // library again.
        editing::LibraryEdits::takeFromSynthesizer(*taken);
        refresh();
    }
}

} // namespace ui
