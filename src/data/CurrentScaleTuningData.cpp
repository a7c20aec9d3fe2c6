/*
 * Supplies the scale-specific hooks of the shared tuning base: which library scale record to use,
 * which user scale is selected, and how a scale is sent. It also fills the edit buffer from a
 * factory template.
 */
#include "data/CurrentScaleTuningData.h"

#include "data/CurrentDataTransmitter.h"
#include "data/DataCenter.h"
#include "data/SelectedTuning.h"

namespace data
{

CurrentScaleTuningData::CurrentScaleTuningData()
    : CurrentTuningData("TuneScale Change invalid:%03d\n", "setTuneScaleToTuningList:%03d\n")
{
}

void CurrentScaleTuningData::pasteTemplate(int t)
{
    if (!isValidTemplate(t))
        return;
    setEditBuffer(FactoryTuningTable::getTemplate(t));
    // The commit must come before update(), because update() sends the selected library scale and
    // not the edit buffer. The pasted template therefore only goes out once it has been stored.
    commitEditBuffer();
    update();
}

ScaleTuningData& CurrentScaleTuningData::libraryTune(int n)
{
    return DataCenter::getInstance()->getLibraryData().getScaleTuning(n);
}

int CurrentScaleTuningData::selectedTune() const
{
    return SelectedTuning::current().getIndexWithin(SelectedTuning::Kind::scale);
}

void CurrentScaleTuningData::transmit(const ScaleTuningData& scale)
{
    // With no transmitter installed, nothing is sent and no error is raised.
    if (auto* transmitter = CurrentDataTransmitter::getInstalled())
        transmitter->transmitCurrentScaleTuning(scale);
}

} // namespace data
