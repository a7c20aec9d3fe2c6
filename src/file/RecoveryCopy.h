#pragma once

#include "data/LibraryData.h"

#include <juce_core/juce_core.h>

namespace file
{

// The copy of a library with unsaved changes that the program keeps in the
// application folder, beside the preferences, when it is told to end: a normal
// library file, which the user could also open by hand, and beside it the path
// of the file the library had. Both are written through the safe replace, so a
// kill while writing leaves the previous copy whole.
class RecoveryCopy
{
public:
    static constexpr const char* fileName = "Recovery.slvrlib";
    static constexpr const char* informationFileName = "Recovery.xml";

    static juce::File getFile();
    static bool exists();
    // When it was written.
    static juce::Time getTime();

    // A write error code (base::WriteErrorCode). `libraryPath` is empty for an untitled library.
    static int write(const data::LibraryData& library, const juce::String& libraryPath);

    // A read error code (ReadErrorCode); on success the library holds the copy.
    static int read(data::LibraryData& library);
    // The path the copied library had; empty when it was untitled or that is not known.
    static juce::String readLibraryPath();

    // True when no copy is left.
    static bool remove();

private:
    static juce::File getInformationFile();
};

} // namespace file
