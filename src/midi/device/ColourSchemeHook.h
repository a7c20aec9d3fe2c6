#pragma once

#include "base/InstallableHook.h"

namespace midi
{

// The user interface's colour scheme follows the synthesizer's member code; a
// device inquiry calls this (from its worker thread) whenever it has an answer.
class ColourSchemeHook : public InstallableHook<ColourSchemeHook>
{
public:
    virtual void applyColourScheme() = 0;

    // Calls the installed hook, if any.
    static void notifyMemberCodeKnown()
    {
        if (auto* hook = getInstalled())
            hook->applyColourScheme();
    }
};

} // namespace midi
