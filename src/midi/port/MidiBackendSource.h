#pragma once

#include "base/InstallableHook.h"
#include "midi/port/MidiDeviceBackend.h"

#include <memory>

namespace midi
{

// A device backend that lives above the port layer (the built-in virtual
// synthesizer) joins the system's backends through this hook; without one the
// system's own backends are all there is.
class MidiBackendSource : public base::InstallableHook<MidiBackendSource>
{
public:
    // A backend for a new service to list after the system's own; null when there is none now.
    virtual std::unique_ptr<MidiDeviceBackend> createBackend() = 0;
};

} // namespace midi
