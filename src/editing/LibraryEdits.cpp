/*
 * Turns each user edit of the library into one named undo step. beginStep opens a transaction on
 * the application undo manager, and every action performed on it until the next beginStep belongs
 * to that step. Each action applies itself on perform and puts its saved value back on undo. Edits
 * that read several records take them all before any action writes, so later actions still see the
 * old values. replaceLibrary and markSaved bypass the undo manager and set the library, its path
 * and its saved state directly.
 */
#include "editing/LibraryEdits.h"

#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/SelectedTuning.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/DataEditStatus.h"
#include "editing/InitializeProgramDataAction.h"
#include "editing/LastSavedFileStatus.h"
#include "editing/SetFavoriteParameterAction.h"
#include "editing/SetLibraryDataAction.h"
#include "editing/SetOctaveTuningDataAction.h"
#include "editing/SetOctaveTuningEditAction.h"
#include "editing/SetProgramDataAction.h"
#include "editing/SetProgramNameAction.h"
#include "editing/SetProgramTuningAction.h"
#include "editing/SetScaleTuningDataAction.h"
#include "editing/SetScaleTuningEditAction.h"

#include <algorithm>

namespace editing
{

namespace
{

// These are the characters a program name keeps as they are; cleanProgramName spells out or blanks
// every other character.
constexpr const char* allowedNameCharacters =
    " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!?#$%&'()*+,-./:;<=>@";

// Every edit goes to the live library held by the data center. movePrograms and copyPrograms copy
// it first because their actions write into this same object.
data::LibraryData& editedLibrary()
{
    return data::DataCenter::getInstance()->getLibraryData();
}

// Begins the undo step `name`; every action performed on the returned manager until the
// next step begins belongs to it.
juce::UndoManager& beginStep(const juce::String& name)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* undoManager = editing::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction(name);
    return *undoManager;
}

// A step made of exactly one action, for edits that change a single record.
void undoStep(const juce::String& name, juce::UndoableAction* action)
{
    beginStep(name).perform(action);
}

// Each program to its target number, as one step.
void setPrograms(const juce::String& name, const std::map<int, data::ProgramData>& targetToProgram)
{
    auto& step = beginStep(name);
    // The map's targets are distinct keys, so no row is written twice within the step.
    for (const auto& [target, program] : targetToProgram)
        step.perform(new SetProgramDataAction(target, program));
}

// Each listed program from the same number of `source`, as one step.
void setPrograms(const juce::String& name, const std::vector<int>& programs, const data::LibraryData& source)
{
    auto& step = beginStep(name);
    // Only the listed numbers change; every other program keeps its current contents, whatever
    // `source` holds at that number.
    for (const auto program : programs)
        step.perform(new SetProgramDataAction(program, source.getProgram(program)));
}

// The entries go into the edit buffer before the edit action captures it, so that
// redoing the step brings them back.
template <typename Current>
void pasteAndCommit(Current& current, const std::vector<LibraryEdits::TuningEntry>& entries)
{
    // Entry i goes to note i of the buffer, so the vector's order is the buffer's order.
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const int n = static_cast<int>(i);
        current.setNote(n, entries[i][0]);
        current.setCentH(n, entries[i][1]);
        current.setCentL(n, entries[i][2]);
    }
    LibraryEdits::commitSelectedTuningEdit();
    current.update();
}

} // namespace

// Walks the text one code point at a time. An allowed character is kept, another character is
// replaced by its latinSpelling, which may be two letters, and a character with neither becomes
// one space. The result can therefore grow, but no character is dropped. anyAllowed records
// whether any character was kept or spelled, so text made only of unspellable characters yields
// empty rather than spaces, which renameProgram treats as a refusal.
juce::String LibraryEdits::cleanProgramName(const juce::String& text)
{
    const juce::String allowed(allowedNameCharacters);
    juce::String cleaned;
    bool anyAllowed = false;
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
    {
        const auto c = *p;
        const auto spelled = allowed.containsChar(c) ? juce::String::charToString(c) : latinSpelling(c);
        anyAllowed = anyAllowed || spelled.isNotEmpty();
        cleaned += spelled.isNotEmpty() ? spelled : juce::String(" ");
    }
    return anyAllowed ? cleaned : juce::String();
}

// Searches the table from the top and returns the plain form of the first entry whose letters
// contain c. Each entry's UTF-8 string is decoded again on every call.
juce::String LibraryEdits::latinSpelling(juce::juce_wchar c)
{
    // Accented Latin letters lose their marks; the few that are two letters in plain Latin become two.
    struct Spelling
    {
        const char* letters;
        const char* plain;
    };
    static const Spelling spellings[] = {
        {"\u00c0\u00c1\u00c2\u00c3\u00c4\u00c5\u0100\u0102\u0104", "A"},
        {"\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u0101\u0103\u0105", "a"},
        {"\u00c7\u0106\u010c", "C"},
        {"\u00e7\u0107\u010d", "c"},
        {"\u00d0\u010e\u0110", "D"},
        {"\u00f0\u010f\u0111", "d"},
        {"\u00c8\u00c9\u00ca\u00cb\u0112\u0116\u0118\u011a", "E"},
        {"\u00e8\u00e9\u00ea\u00eb\u0113\u0117\u0119\u011b", "e"},
        {"\u011e", "G"},
        {"\u011f", "g"},
        {"\u00cc\u00cd\u00ce\u00cf\u012a\u0130", "I"},
        {"\u00ec\u00ed\u00ee\u00ef\u012b\u0131", "i"},
        {"\u0141\u013d", "L"},
        {"\u0142\u013e", "l"},
        {"\u00d1\u0143\u0147", "N"},
        {"\u00f1\u0144\u0148", "n"},
        {"\u00d2\u00d3\u00d4\u00d5\u00d6\u00d8\u014c\u0150", "O"},
        {"\u00f2\u00f3\u00f4\u00f5\u00f6\u00f8\u014d\u0151", "o"},
        {"\u0158", "R"},
        {"\u0159", "r"},
        {"\u015a\u015e\u0160", "S"},
        {"\u015b\u015f\u0161", "s"},
        {"\u0162\u0164", "T"},
        {"\u0163\u0165", "t"},
        {"\u00d9\u00da\u00db\u00dc\u016a\u016e\u0170", "U"},
        {"\u00f9\u00fa\u00fb\u00fc\u016b\u016f\u0171", "u"},
        {"\u00dd\u0178", "Y"},
        {"\u00fd\u00ff", "y"},
        {"\u0179\u017b\u017d", "Z"},
        {"\u017a\u017c\u017e", "z"},
        {"\u00c6", "AE"},
        {"\u00e6", "ae"},
        {"\u0152", "OE"},
        {"\u0153", "oe"},
        {"\u00df", "ss"},
        {"\u00de", "TH"},
        {"\u00fe", "th"},
        {"\u2018\u2019\u00b4`", "'"},
        {"\u2013\u2014", "-"},
    };
    for (const auto& spelling : spellings)
        if (juce::String(juce::CharPointer_UTF8(spelling.letters)).containsChar(c))
            return spelling.plain;
    // An empty result tells cleanProgramName to put a space in that position.
    return {};
}

// The comparison uses the text as given, before cleaning. Only a cleaned text with at least one
// kept character becomes a step.
bool LibraryEdits::renameProgram(int program, const juce::String& text)
{
    const auto& current = editedLibrary().getProgram(program);
    if (text == current.getProgramName())
        return false;
    const auto cleaned = cleanProgramName(text);
    if (cleaned.isEmpty())
        return false;
    undoStep("PasteProgramName", new SetProgramNameAction(program, cleaned, current));
    return true;
}

// No step is made when the raw value is already the program's tuning, so the undo history gets no
// empty change.
bool LibraryEdits::setProgramTuning(int program, int rawTuning)
{
    const auto& current = editedLibrary().getProgram(program);
    if (rawTuning == current.getTuning())
        return false;
    undoStep("PasteProgramTuning", new SetProgramTuningAction(program, rawTuning, current));
    return true;
}

void LibraryEdits::pasteProgram(int program, const data::ProgramData& newProgram)
{
    undoStep("PasteProgramData", new SetProgramDataAction(program, newProgram));
}

// ProgramClipboard::cutProgram calls this only after the program is on the clipboard.
void LibraryEdits::cutProgram(int program)
{
    undoStep("CutProgramData", new InitializeProgramDataAction(program));
}

// All programs are cleared within one step, so a single undo brings every one of them back.
void LibraryEdits::clearPrograms(const std::vector<int>& programs)
{
    auto& step = beginStep("ClearProgramData");
    for (const auto program : programs)
        step.perform(new InitializeProgramDataAction(program));
}

// The copy holds every program and favorite as they were, because each action overwrites a row of
// the live library that a later row may still need to read. Only rows whose program changes get an
// action. For example, the order {0,2,1,3,4} writes row 1 from old row 2 and row 2 from old row 1,
// and leaves rows 0, 3 and 4 alone.
void LibraryEdits::movePrograms(const std::vector<int>& order)
{
    const data::LibraryData copy(editedLibrary());
    auto& step = beginStep("DragInsert");
    for (int row = 0; row < static_cast<int>(order.size()); ++row)
        if (order[static_cast<size_t>(row)] != row)
            step.perform(new SetProgramDataAction(row, copy.getProgram(order[static_cast<size_t>(row)])));

    // Only bank 0's slots are remapped. Each slot's old program is looked up in the order, and its
    // index there is the row that program now occupies. For example, with the order {0,2,1,3,4}, a
    // slot pointing at 1 finds it at index 2 and is set to 2, while a slot pointing at 3 needs no
    // action.
    const auto& favorites = copy.getFavoriteData();
    for (int slot = 0; slot < data::FavoriteData::numSlots; ++slot)
    {
        const auto program = favorites.getFavorite(0, slot);
        const auto found = std::find(order.begin(), order.end(), program);
        const auto position = found == order.end() ? 0 : static_cast<int>(found - order.begin());
        if (position != program)
            step.perform(new SetFavoriteParameterAction(0, slot, position));
    }
}

// Reading from the copy lets a row be both a target and a source. With {1→0, 2→1}, row 2 gets row
// 1's old program, not the one just copied into it.
void LibraryEdits::copyPrograms(const std::map<int, int>& targetToSource)
{
    const data::LibraryData copy(editedLibrary());
    auto& step = beginStep("DragCopy");
    for (const auto& [target, source] : targetToSource)
        step.perform(new SetProgramDataAction(target, copy.getProgram(source)));
}

// The programs arrive whole, so no copy of the library is needed before writing.
void LibraryEdits::copyPresetPrograms(const std::map<int, data::ProgramData>& targetToProgram)
{
    setPrograms("DragCopyPreset", targetToProgram);
}

void LibraryEdits::copyHistoryPrograms(const std::map<int, data::ProgramData>& targetToProgram)
{
    setPrograms("DragCopyHistory", targetToProgram);
}

void LibraryEdits::setFavorite(int bank, int slot, int program)
{
    undoStep("SetFavoriteData", new SetFavoriteParameterAction(bank, slot, program));
}

// The same slot returns before any step begins, so the undo history gets nothing.
bool LibraryEdits::copyFavorite(int sourceBank, int sourceSlot, int bank, int slot)
{
    if (sourceBank == bank && sourceSlot == slot)
        return false;
    const auto source = editedLibrary().getFavoriteData().getFavorite(sourceBank, sourceSlot);
    undoStep("CopyFavoriteData", new SetFavoriteParameterAction(bank, slot, source));
    return true;
}

// Both favorites are read before either action runs. Reading after the first write would hand the
// source slot the value just written, which would copy the favorite instead of swapping it.
bool LibraryEdits::swapFavorites(int sourceBank, int sourceSlot, int bank, int slot)
{
    if (sourceBank == bank && sourceSlot == slot)
        return false;
    const auto& favorites = editedLibrary().getFavoriteData();
    const auto source = favorites.getFavorite(sourceBank, sourceSlot);
    const auto own = favorites.getFavorite(bank, slot);
    auto& step = beginStep("SwapFavoriteData");
    step.perform(new SetFavoriteParameterAction(bank, slot, source));
    step.perform(new SetFavoriteParameterAction(sourceBank, sourceSlot, own));
    return true;
}

void LibraryEdits::loadProgram(int program, const data::ProgramData& loaded)
{
    undoStep("LoadProgram", new SetProgramDataAction(program, loaded));
}

void LibraryEdits::loadOctaveTuning(int userOctave, const data::OctaveTuningData& loaded)
{
    undoStep("LoadTuneOct", new SetOctaveTuningDataAction(userOctave, loaded));
}

void LibraryEdits::loadScaleTuning(int userScale, const data::ScaleTuningData& loaded)
{
    undoStep("LoadTuneScale", new SetScaleTuningDataAction(userScale, loaded));
}

// The whole library is replaced through one action, so unlike replaceLibrary this can be undone
// and keeps the undo history.
void LibraryEdits::receiveLibrary(const data::LibraryData& received)
{
    undoStep("Receive Library", new SetLibraryDataAction(received));
}

void LibraryEdits::importSysEx(const data::LibraryData& imported)
{
    undoStep("Import SysEx", new SetLibraryDataAction(imported));
}

// Each listed number is read from `received`, and the library's unlisted programs stay untouched.
void LibraryEdits::receivePrograms(const std::vector<int>& programs, const data::LibraryData& received)
{
    setPrograms("Receive Selected Programs", programs, received);
}

void LibraryEdits::takeFromSynthesizer(const data::LibraryData& taken)
{
    undoStep("Take From Synthesizer", new SetLibraryDataAction(taken));
}

void LibraryEdits::receiveOctaveTuning(int userOctave, const data::OctaveTuningData& received)
{
    undoStep("Receive Tune Oct", new SetOctaveTuningDataAction(userOctave, received));
}

void LibraryEdits::receiveScaleTuning(int userScale, const data::ScaleTuningData& received)
{
    undoStep("Receive Tune Scale", new SetScaleTuningDataAction(userScale, received));
}

void LibraryEdits::commitScaleTuningEdit(int userScale)
{
    undoStep("PasteTuneScale", new SetScaleTuningEditAction(userScale));
}

void LibraryEdits::commitOctaveTuningEdit(int userOctave)
{
    undoStep("PasteTuneOct", new SetOctaveTuningEditAction(userOctave));
}

// The selected tuning chooses between the octave and the scale commit, and the chosen commit is
// called with the selected user tuning's index.
void LibraryEdits::commitSelectedTuningEdit()
{
    const auto selected = data::SelectedTuning::current();
    selected.pick(&commitOctaveTuningEdit, &commitScaleTuningEdit)(selected.getIndex());
}

// The generic lambda lets pasteAndCommit take whichever edit-buffer type withCurrent passes.
void LibraryEdits::pasteSelectedTuning(const std::vector<TuningEntry>& entries)
{
    data::SelectedTuning::current().withCurrent([&entries](auto& current)
                                                { pasteAndCommit(current, entries); });
}

// The order matters here. The library is replaced first so that the broadcast and the
// current-program update see the new data. markSaved then records the path and the unmodified
// state. The undo history is cleared last because its actions hold records of the old library, and
// undoing them would write those records into this one.
void LibraryEdits::replaceLibrary(const data::LibraryData& newLibrary, const juce::String& path)
{
    JUCE_ASSERT_MESSAGE_THREAD
    editedLibrary() = newLibrary;
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    data::CurrentProgramData::getInstance()->update();
    markSaved(path);
    ApplicationUndoManager::getInstance()->clearUndoHistory();
}

// The path is set first, which notifies its listeners only when the path changed, and then the
// edit status is marked saved.
void LibraryEdits::markSaved(const juce::String& path)
{
    LastSavedFileStatus::getInstance()->setPath(path);
    DataEditStatus::getInstance()->markSaved();
}

} // namespace editing
