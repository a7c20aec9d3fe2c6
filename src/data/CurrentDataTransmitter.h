#pragma once

#include "base/InstallableHook.h"

namespace x58147_data
{

class ProgramData;
class TuneScaleData;
class TuneOctData;

// Where the current program and tunings go to reach the synthesizer. The
// communication side installs its implementation; until then nothing is sent.
// Implementations copy the record (the reference is only valid during the call)
// and ignore requests while a dialog conversation runs.
class CurrentDataTransmitter : public InstallableHook<CurrentDataTransmitter>
{
public:
    virtual void transmitCurrentProgram(const ProgramData& program) = 0;
    virtual void transmitCurrentTuneScale(const TuneScaleData& scale) = 0;
    virtual void transmitCurrentTuneOct(const TuneOctData& octave) = 0;
};

} // namespace x58147_data
