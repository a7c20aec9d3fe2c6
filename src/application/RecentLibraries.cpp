/*
 * Keeps the recent-library list as newline-joined text under one preference key. add rewrites the
 * whole list with the file at the front, and get parses it back into files.
 */
#include "application/RecentLibraries.h"

#include "base/PreferencesData.h"

namespace application
{

void RecentLibraries::add(const juce::File& file)
{
    auto paths =
        juce::StringArray::fromLines(base::PreferencesData::getInstance()->getText(preferenceKey, {}));
    paths.removeEmptyStrings();
    paths.removeString(file.getFullPathName());
    paths.insert(0, file.getFullPathName());
    // A start index past the end removes nothing, so lists shorter than maximumCount stay whole.
    paths.removeRange(maximumCount, paths.size());
    base::PreferencesData::getInstance()->setText(preferenceKey, paths.joinIntoString("\n"));
}

juce::Array<juce::File> RecentLibraries::get()
{
    juce::Array<juce::File> files;
    for (const auto& path :
         juce::StringArray::fromLines(base::PreferencesData::getInstance()->getText(preferenceKey, {})))
        if (juce::File::isAbsolutePath(path) && files.size() < maximumCount)
            files.add(juce::File(path));
    return files;
}

} // namespace application
