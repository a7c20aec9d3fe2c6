#pragma once

#include "base/InstallableHook.h"

#include <juce_events/juce_events.h>

namespace midi
{

// The user interface's colour scheme follows the synthesizer's member code; a
// device inquiry calls this (from its worker thread) whenever it has an answer.
class ColourSchemeHook : public base::InstallableHook<ColourSchemeHook>
{
public:
    virtual void applyColourScheme() = 0;

    // Calls the installed hook, if any, on the message thread: the hook is installed
    // and removed there, so its owner cannot go away while it is being called.
    static void notifyMemberCodeKnown()
    {
        if (juce::MessageManager::getInstanceWithoutCreating() == nullptr)
            return;
        juce::MessageManager::callAsync(
            []
            {
                if (auto* hook = getInstalled())
                    hook->applyColourScheme();
            });
    }
};

} // namespace midi
