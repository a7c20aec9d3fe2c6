#pragma once

#include "data/LibraryData.h"

#include <juce_core/juce_core.h>

#include <array>
#include <map>
#include <vector>

namespace editing
{

// The one door through which the user's changes reach the library. Each call is one
// named undo step made of the actions that belong to it (or nothing, when the call
// changes nothing); the undo manager then tells the data change broadcaster, the
// current program and the current tunings. Message thread only.
class LibraryEdits
{
public:
    // Note, Cent-H and Cent-L of one tuning entry.
    using TuningEntry = std::array<juce::uint8, 3>;

    // The text with every character outside the 84 allowed ones spelled in plain Latin
    // (see latinSpelling) or else replaced by a space; empty when no character is
    // allowed or spelled.
    static juce::String cleanProgramName(const juce::String& text);
    // A letter outside the synthesizer's set in plain Latin ("u" for "\u00fc", "ss" for
    // "\u00df"); empty when there is none.
    static juce::String latinSpelling(juce::juce_wchar c);

    // "PasteProgramName": the cleaned text as the program's name. False, with nothing
    // changed, when the text is the current name or has no allowed character.
    static bool renameProgram(int program, const juce::String& text);
    // "PasteProgramTuning": the raw tuning value; false when it is the program's already.
    static bool setProgramTuning(int program, int rawTuning);
    // "PasteProgramData": the whole program (clipboard paste, the program tuning command).
    static void pasteProgram(int program, const data::ProgramData& newProgram);
    // "CutProgramData": the program becomes the init program.
    static void cutProgram(int program);
    // "ClearProgramData": each program becomes the init program.
    static void clearPrograms(const std::vector<int>& programs);

    // "DragInsert": row i gets the old program order[i]; favorites keep pointing at the
    // programs they pointed at (a program missing from the order sends its slot to 0).
    static void movePrograms(const std::vector<int>& order);
    // "DragCopy": each target row gets the old contents of its source row.
    static void copyPrograms(const std::map<int, int>& targetToSource);
    // "DragCopyPreset": each target row gets its preset program.
    static void copyPresetPrograms(const std::map<int, data::ProgramData>& targetToProgram);
    // "DragCopyHistory": each target row gets its program from the sound history.
    static void copyHistoryPrograms(const std::map<int, data::ProgramData>& targetToProgram);

    // "SetFavoriteData": the slot points at the program.
    static void setFavorite(int bank, int slot, int program);
    // "CopyFavoriteData": the slot points where the source slot points. False, with
    // nothing changed, when both are the same slot.
    static bool copyFavorite(int sourceBank, int sourceSlot, int bank, int slot);
    // "SwapFavoriteData": the two slots exchange their programs. False, with nothing
    // changed, when both are the same slot.
    static bool swapFavorites(int sourceBank, int sourceSlot, int bank, int slot);

    // "LoadProgram", "LoadOctaveTuning", "LoadScaleTuning": a record read from a file.
    static void loadProgram(int program, const data::ProgramData& loaded);
    static void loadOctaveTuning(int userOctave, const data::OctaveTuningData& loaded);
    static void loadScaleTuning(int userScale, const data::ScaleTuningData& loaded);

    // "Receive Library", "Receive Selected Programs", "Receive Tune Octave", "Receive Tune
    // Scale": what the synthesizer sent. For programs, each listed number is taken from
    // the same number of `received`.
    static void receiveLibrary(const data::LibraryData& received);
    static void receivePrograms(const std::vector<int>& programs, const data::LibraryData& received);
    static void receiveOctaveTuning(int userOctave, const data::OctaveTuningData& received);
    static void receiveScaleTuning(int userScale, const data::ScaleTuningData& received);
    // "Import SysEx": the library with the records of a .syx file put in.
    static void importSysEx(const data::LibraryData& imported);
    // "Take From Synthesizer": the library with records of the synthesizer's memory put in.
    static void takeFromSynthesizer(const data::LibraryData& taken);

    // "PasteScaleTuning", "PasteOctaveTuning": the current tuning's edit buffer stored into the user tuning.
    static void commitScaleTuningEdit(int userScale);
    static void commitOctaveTuningEdit(int userOctave);
    // The same for the user tuning selected in the tuning editor.
    static void commitSelectedTuningEdit();
    // Puts the entries into the selected kind's edit buffer (12 for an octave, 128 for a
    // scale), stores it into the selected user tuning as one step and redraws it.
    static void pasteSelectedTuning(const std::vector<TuningEntry>& entries);

    // Not an undo step: opening, creating and importing a library replace it whole,
    // clear the undo history and leave it unmodified under `path` (empty: untitled).
    static void replaceLibrary(const data::LibraryData& newLibrary, const juce::String& path);
    // The library was written to `path`: it becomes the current file, unmodified.
    static void markSaved(const juce::String& path);
};

} // namespace editing
