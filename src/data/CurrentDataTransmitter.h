#pragma once

#include "base/InstallableHook.h"

namespace data
{

class ProgramData;
class ScaleTuningData;
class OctaveTuningData;

// Where the current program and tunings go to reach the synthesizer. The
// communication side installs its implementation; until then nothing is sent.
// Implementations copy the record (the reference is only valid during the call)
// and ignore requests while a dialog conversation runs.
class CurrentDataTransmitter : public base::InstallableHook<CurrentDataTransmitter>
{
public:
    virtual void transmitCurrentProgram(const ProgramData& program) = 0;
    virtual void transmitCurrentScaleTuning(const ScaleTuningData& scale) = 0;
    virtual void transmitCurrentOctaveTuning(const OctaveTuningData& octave) = 0;
};

} // namespace data
