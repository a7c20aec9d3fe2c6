/*
 * Supplies the octave-specific hooks of the shared tuning base: library octave lookup, the
 * selected user octave and transmission. It also folds a full-keyboard factory template into one
 * octave of offsets.
 */
#include "data/CurrentTuneOctData.h"

#include "data/CurrentDataTransmitter.h"
#include "data/DataCenter.h"
#include "data/SelectedTuning.h"

namespace x58147_data
{

namespace
{
// Templates are sampled from entry 60 through entry 60 + numEntries - 1.
constexpr int templateOctaveStart = 60;
}

CurrentTuneOctData::CurrentTuneOctData()
    : CurrentTuningData("TuneOct Change invalid:%03d\n", "setTuneOctToTuningList:%03d\n")
{
}

void CurrentTuneOctData::pasteTemplate(int t)
{
    if (!isValidTemplate(t))
        return;
    const auto& scale = FactoryTuningTable::getTemplate(t);
    for (int i = 0; i < static_cast<int>(numEntries); ++i)
    {
        // Only whole octaves are removed, so cents stay as they are. For example, DC001 entry 61
        // plays note 85, giving offset 25, which is above 23 and folds to 13.
        int offset = scale.getNote(templateOctaveStart + i) - templateOctaveStart;
        while (offset < -12)
            offset += 12;
        while (offset > 23)
            offset -= 12;
        setNote(i, offset);
        setCentH(i, scale.getCentH(templateOctaveStart + i));
        setCentL(i, scale.getCentL(templateOctaveStart + i));
    }
    // Storing before update() ensures that the octave sent is the one just pasted.
    commitEditBuffer();
    update();
}

void CurrentTuneOctData::initializeEditBuffer()
{
    // Resets through the base's own initialize() rather than a template, then stores and sends as
    // pasteTemplate does.
    TuneOctData::initialize();
    commitEditBuffer();
    update();
}

TuneOctData& CurrentTuneOctData::libraryTune(int n)
{
    return DataCenter::getInstance()->getLibraryData().getTuneOct(n);
}

int CurrentTuneOctData::selectedTune() const
{
    return SelectedTuning::current().getIndexWithin(SelectedTuning::Kind::octave);
}

void CurrentTuneOctData::transmit(const TuneOctData& octave)
{
    // Nothing is sent when no transmitter is installed.
    if (auto* transmitter = CurrentDataTransmitter::getInstalled())
        transmitter->transmitCurrentTuneOct(octave);
}

} // namespace x58147_data
