/*
 * Numbers the application's commands consecutively from 1 in menu-table order, with firstCommand
 * and lastCommand bounding the range.
 */
#pragma once

namespace ui
{

// The numbered application commands, in menu-table order.
enum ApplicationCommandIds
{
    // Starting at 1 keeps every id nonzero; each later entry is one more than the last, so
    // inserting an entry renumbers all that follow.
    fileNew = 1,
    fileOpen,
    fileSave,
    fileSaveAs,
    fileLoadProgram,
    fileSaveProgram,
    fileLoadTuning,
    fileSaveTuning,
    fileImportTuningWindow,
    fileImportTuning,
    fileImportTuningMap,
    fileExportTuning,
    fileImportPresetFile,
    fileImportVoicingEditorFile,
    fileImportSysEx,
    fileExportSysEx,
    fileSavePreset,
    fileExit,
    fileTuningTemplate,
    editUndo,
    editRedo,
    editCut,
    editCopy,
    editPaste,
    editClear,
    editProgramTuning,
    midiReceiveLibrary,
    midiWriteLibrary,
    midiWriteChanges,
    midiCompare,
    midiReceiveProgram,
    midiWriteProgram,
    midiReceiveTuning,
    midiWriteTuning,
    midiTransCurrentTuning,
    optionPreferences,
    optionOpenPresetWindow,
    optionOpenHistoryWindow,
    optionAbout,
    optionDeletePresetFile,
    optionDebugWindow,
    // The range runs 1 through 41; lastCommand must name the final entry when one is added.
    firstCommand = fileNew,
    lastCommand = optionDebugWindow
};

} // namespace ui
