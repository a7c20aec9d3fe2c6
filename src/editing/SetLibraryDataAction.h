#pragma once

#include "data/LibraryData.h"
#include "editing/ReplaceRecordAction.h"

namespace x58147_action
{

// Replaces the whole library in place (programs, favorites, tuning bytes).
class SetLibraryDataAction : public ReplaceRecordAction<x58147_data::LibraryData>
{
public:
    explicit SetLibraryDataAction(const x58147_data::LibraryData& newLibrary);

    int getSizeInUnits() override { return 213232; }

protected:
    x58147_data::LibraryData& target() override;
};

} // namespace x58147_action
