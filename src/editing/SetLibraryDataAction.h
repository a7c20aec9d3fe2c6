#pragma once

#include "data/LibraryData.h"
#include "editing/ReplaceRecordAction.h"

namespace editing
{

// Replaces the whole library in place (programs, favorites, tuning bytes).
class SetLibraryDataAction : public ReplaceRecordAction<data::LibraryData>
{
public:
    explicit SetLibraryDataAction(const data::LibraryData& newLibrary);

    int getSizeInUnits() override { return 213232; }

protected:
    data::LibraryData& target() override;
};

} // namespace editing
