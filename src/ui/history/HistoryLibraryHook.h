#pragma once

#include "base/InstallableHook.h"

#include <juce_core/juce_core.h>

namespace data
{
class LibraryData;
}

namespace ui
{

// "Open as Library" of the History window: the application installs what asks about
// unsaved changes and then replaces the library, untitled.
class HistoryLibraryHook : public base::InstallableHook<HistoryLibraryHook>
{
public:
    // `placeholders`, when not empty, says which records the history does not know, so that
    // the library would hold initial records there; the user is asked before it opens.
    virtual void openAsLibrary(const data::LibraryData& library, const juce::String& placeholders) = 0;
};

} // namespace ui
