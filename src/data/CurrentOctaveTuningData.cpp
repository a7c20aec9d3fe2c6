/*
 * Adapts the shared current-tuning logic to the user octave. It supplies the library octave, the
 * selected index and the transmitter, and adds template pasting and a reset of the edit buffer.
 * Both editing actions fill the edit buffer, commit it and then call update().
 */
#include "data/CurrentOctaveTuningData.h"

#include "data/CurrentDataTransmitter.h"
#include "data/DataCenter.h"
#include "data/SelectedTuning.h"

namespace data
{

namespace
{
// Entry 60 of a factory template is taken as the octave's first note, so template entries 60
// onward fill the octave's slots.
constexpr int templateOctaveStart = 60;
}

CurrentOctaveTuningData::CurrentOctaveTuningData()
    : CurrentTuningData("TuneOct Change invalid:%03d\n", "setTuneOctToTuningList:%03d\n")
{
}

void CurrentOctaveTuningData::pasteTemplate(int t)
{
    if (!isValidTemplate(t))
        return;
    const auto& scale = FactoryTuningTable::getTemplate(t);
    for (int i = 0; i < static_cast<int>(numEntries); ++i)
    {
        // The template note becomes an offset from note 60 and is folded by whole octaves into
        // -12...23. For example, a note of 38 gives -22, which is raised once to -10.
        int offset = scale.getNote(templateOctaveStart + i) - templateOctaveStart;
        while (offset < -12)
            offset += 12;
        while (offset > 23)
            offset -= 12;
        setNote(i, offset);
        setCentH(i, scale.getCentH(templateOctaveStart + i));
        setCentL(i, scale.getCentL(templateOctaveStart + i));
    }
    commitEditBuffer();
    update();
}

void CurrentOctaveTuningData::initializeEditBuffer()
{
    OctaveTuningData::initialize();
    commitEditBuffer();
    update();
}

OctaveTuningData& CurrentOctaveTuningData::libraryTune(int n)
{
    return DataCenter::getInstance()->getLibraryData().getOctaveTuning(n);
}

int CurrentOctaveTuningData::selectedTune() const
{
    return SelectedTuning::current().getIndexWithin(SelectedTuning::Kind::octave);
}

void CurrentOctaveTuningData::transmit(const OctaveTuningData& octave)
{
    if (auto* transmitter = CurrentDataTransmitter::getInstalled())
        transmitter->transmitCurrentOctaveTuning(octave);
}

} // namespace data
