/*
 * Filters dragged files by their extension and passes dropped files on to the installed handler.
 */
#include "ui/FileDropHook.h"

namespace ui
{

bool FileDropHook::isDroppableFile(const juce::String& path)
{
    const auto extension = juce::File(path).getFileExtension();
    return extension.equalsIgnoreCase(".slvrlib") || extension.equalsIgnoreCase(".slvrprog") ||
           extension.equalsIgnoreCase(".slvrpreset") || extension.equalsIgnoreCase(".syx");
}

bool FileDropHook::acceptsDrag(const juce::StringArray& files)
{
    // An empty list gives false, and one matching file among others is enough.
    return std::any_of(files.begin(), files.end(), isDroppableFile);
}

void FileDropHook::drop(const juce::StringArray& files)
{
    // With no handler installed, the dropped files are ignored.
    if (auto* hook = getInstalled())
        hook->processDroppedFiles(files);
}

} // namespace ui
