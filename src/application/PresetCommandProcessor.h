#pragma once

#include <juce_core/juce_core.h>

namespace application
{

// The two preset commands: opening the preset window and making a preset file
// from the library. Stateless.
class PresetCommandProcessor
{
public:
    static constexpr const char* presetFileExtension = ".slvrpreset";

    // Brings the preset window to the front when it exists, otherwise opens it.
    // Both commands return true, as every command that ran does, cancelled or not.
    static bool openPresetWindow();

    // Asks for the file, then makes it as makePresetFileAt does.
    static bool makePresetFile();
    // Asks for the preset information and writes the file unless the dialog was
    // cancelled or closed; a failed write is shown. True when the file was written.
    static bool makePresetFileAt(const juce::File& path);
};

} // namespace application
