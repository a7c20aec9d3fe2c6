#pragma once

#include "data/ScaleTuningData.h"

namespace data
{

// The synthesizer's 23 factory tunings (tuning entries 0 "Equal Temp" ... 22
// "DC003"), complete 128-entry scales that serve as tuning editor templates.
class FactoryTuningTable
{
public:
    static constexpr int numTemplates = 23;

    // t must be 0-22.
    static const ScaleTuningData& getTemplate(int t);

    // The byte of the template entry, or -1 for a template or note out of range.
    static int getNote(int t, int note);
    static int getCentH(int t, int note);
    static int getCentL(int t, int note);
};

} // namespace data
