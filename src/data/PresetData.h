#pragma once

#include "data/Data.h"
#include "data/PresetInformation.h"
#include "data/ProgramData.h"

#include <array>

namespace data
{

// A read-only collection of 200 programs offered in the preset window.
class PresetData : public Data
{
public:
    static constexpr int numPrograms = 200;

    // n outside 0-199 prints a diagnostic and gives the spare program.
    ProgramData& getProgram(int n);
    const ProgramData& getProgram(int n) const;

    PresetInformation& getPresetInformation() { return information; }
    const PresetInformation& getPresetInformation() const { return information; }

    // A listed preset whose stored file could not be read: it keeps its place, named by
    // its DataID, with no programs to offer, so it can still be deleted.
    bool isUnreadable() const { return unreadable; }
    void setUnreadable(bool isUnreadable) { unreadable = isUnreadable; }

private:
    std::array<ProgramData, numPrograms> programs;
    PresetInformation information;
    ProgramData spareProgram;
    bool unreadable = false;
};

} // namespace data
