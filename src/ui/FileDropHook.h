#pragma once

#include "base/InstallableHook.h"

#include <juce_core/juce_core.h>

namespace ui
{

// Files dragged onto the main window from the desktop's file manager; the
// application installs the handler that opens them.
class FileDropHook : public base::InstallableHook<FileDropHook>
{
public:
    virtual void processDroppedFiles(const juce::StringArray& files) = 0;

    // Whether the file is a library, program or preset file, in any case.
    static bool isDroppableFile(const juce::String& path);
    // At least one file is droppable (a drop during a modal dialog waits for it to close).
    static bool acceptsDrag(const juce::StringArray& files);
    // Through the installed handler, if any.
    static void drop(const juce::StringArray& files);
};

} // namespace ui
