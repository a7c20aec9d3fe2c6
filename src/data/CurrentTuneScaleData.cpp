/*
 * Supplies the scale-specific hooks of the shared tuning base: library scale lookup, the selected
 * user scale and transmission. It also pastes factory templates whole.
 */
#include "data/CurrentTuneScaleData.h"

#include "data/CurrentDataTransmitter.h"
#include "data/DataCenter.h"
#include "data/SelectedTuning.h"

namespace x58147_data
{

CurrentTuneScaleData::CurrentTuneScaleData()
    : CurrentTuningData("TuneScale Change invalid:%03d\n", "setTuneScaleToTuningList:%03d\n")
{
}

void CurrentTuneScaleData::pasteTemplate(int t)
{
    if (!isValidTemplate(t))
        return;
    setEditBuffer(FactoryTuningTable::getTemplate(t));
    // Commit first, since update() transmits the selected library record and not the edit buffer.
    commitEditBuffer();
    update();
}

TuneScaleData& CurrentTuneScaleData::libraryTune(int n)
{
    return DataCenter::getInstance()->getLibraryData().getTuneScale(n);
}

int CurrentTuneScaleData::selectedTune() const
{
    return SelectedTuning::current().getIndexWithin(SelectedTuning::Kind::scale);
}

void CurrentTuneScaleData::transmit(const TuneScaleData& scale)
{
    // Silently skipped when no transmitter is installed.
    if (auto* transmitter = CurrentDataTransmitter::getInstalled())
        transmitter->transmitCurrentTuneScale(scale);
}

} // namespace x58147_data
