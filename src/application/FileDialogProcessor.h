#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <optional>

namespace application
{

// The File menu commands and the preset deletion: each chooser runs modally
// over the main window, the command's extension is forced where a file is
// written or imported under a fixed kind, and a failure is shown in an alert.
// Stateless: made on the stack by each command.
class FileDialogProcessor
{
public:
    // Carries out one of the file commands above; false for any other command.
    bool perform(int command) const;

    void newLibrary() const;
    void openLibrary() const;
    // The same for a named file (the Open Recent menu): question, then the file.
    void openLibraryFile(const juce::File& file) const;
    // True when the library was written; Save As when the library is untitled.
    bool saveLibrary() const;
    bool saveLibraryAs() const;
    // Into or from the first selected program; nothing without a selection.
    void loadProgram() const;
    void saveProgram() const;
    // The selected user tuning, an octave or a scale.
    void loadTuning() const;
    void saveTuning() const;
    void importScala() const;
    void importScalaMap() const;
    void exportScala() const;
    void importPresetFile() const;
    void importVoicingEditorFile() const;
    void deleteSelectedPresets() const;

    // The chosen file, or nothing when cancelled or while another modal dialog
    // is showing. `patterns` is a ";"-separated list such as "*.scl". The chooser
    // starts at `start` when given, else in the folder last used for the first
    // pattern's kind of file, else in the home folder. A save chooser asks
    // nothing about existing files: chooseFileToSave does.
    static std::optional<juce::File> chooseFile(const juce::String& titleKey, const juce::String& patterns,
                                                bool save, const juce::File& start = {});
    // The same under a title of the caller's making.
    static std::optional<juce::File> chooseFileTitled(const juce::String& title, const juce::String& patterns,
                                                      bool save, const juce::File& start = {});

    // The file to write, named with `extension`. When a file of that final name
    // exists the user is asked about that name: Yes takes it, No opens the
    // chooser again, Cancel gives nothing.
    static std::optional<juce::File> chooseFileToSave(const juce::String& titleKey,
                                                      const juce::String& extension);
    static std::optional<juce::File> chooseFileToSaveTitled(const juce::String& title,
                                                            const juce::String& extension);

    // One alert with the code's message; nothing while another modal dialog is showing.
    static void showReadErrorAlert(int code);
    static void showWriteErrorAlert(int code);

    // Imports a preset file and rebuilds the preset list, showing a failure.
    static void importPresetFileAndReload(const juce::File& file);
};

} // namespace application
