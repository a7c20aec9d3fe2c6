#pragma once

#include "base/InstallableHook.h"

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
    virtual void openAsLibrary(const data::LibraryData& library) = 0;
};

} // namespace ui
