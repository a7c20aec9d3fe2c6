#pragma once

#include "data/LibraryData.h"
#include "data/PresetInformation.h"

#include <juce_core/juce_core.h>

namespace application
{

// Reads and writes the named files of every kind and applies what was read to
// the data center. Files are read into separate objects first, so a failure
// changes nothing. Each file operation returns a read or write error code, 0 on
// success. Stateless: made on the stack by each command.
class FileAccessProcessor
{
public:
    // Replaces the library; the file becomes the current one, unmodified, with no undo history.
    int loadLibrary(const juce::File& path) const;
    // Writes the library; on success the file becomes the current one, unmodified.
    int storeLibrary(const juce::File& path) const;
    // A fresh library, untitled, unmodified, with no undo history.
    void newLibrary() const;
    // Replaces the library with a voicing editor library, untitled and unmodified, with no undo history.
    int importVoicingEditorLibrary(const juce::File& path) const;

    // Loads into library program `index` as the undo step "LoadProgram".
    int loadProgram(const juce::File& path, int index) const;
    int storeProgram(const juce::File& path, int index) const;

    // Load the tuning bytes into a user slot as the undo step "LoadOctaveTuning" or "LoadScaleTuning".
    int loadOctaveTuning(const juce::File& path, int slot) const;
    int loadScaleTuning(const juce::File& path, int slot) const;
    int storeOctaveTuning(const juce::File& path, int slot) const;
    int storeScaleTuning(const juce::File& path, int slot) const;

    // Imports into the preset folder and rebuilds the preset list;
    // ReadErrorFailedToImportPresetData when the folder refuses the file.
    int importPresetFile(const juce::File& path) const;
    // Rebuilds the data center's preset list from the preset folder.
    int reloadPresets() const;
    // Writes a preset file of all 200 library programs, without their Programmer
    // and Comment texts, described by the given information (its prefix left empty).
    int makePresetFile(const juce::File& path, const data::PresetInformation& information) const;
};

} // namespace application
