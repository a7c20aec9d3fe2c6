/*
 * Finds the per-user data folder under the user application-data directory.
 */
#include "base/ApplicationFolder.h"

#include <sys/stat.h>

namespace base
{

juce::File ApplicationFolder::get()
{
    const auto folder = juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory)
                            .getChildFile("QUON")
                            .getChildFile("QUON selvarine Sound Librarian");
    // Only a folder this call created gets user-only access; an existing folder keeps its mode.
    if (!folder.isDirectory() && folder.createDirectory().wasOk())
        ::chmod(folder.getFullPathName().toRawUTF8(), S_IRWXU);
    return folder;
}

} // namespace base
