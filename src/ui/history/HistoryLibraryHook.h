#pragma once

#include "base/InstallableHook.h"

namespace x58147_data
{
class LibraryData;
}

namespace ui
{

// "Open as Library" of the History window: the application installs what asks about
// unsaved changes and then replaces the library, untitled.
class HistoryLibraryHook : public InstallableHook<HistoryLibraryHook>
{
public:
    virtual void openAsLibrary(const x58147_data::LibraryData& library) = 0;
};

} // namespace ui
