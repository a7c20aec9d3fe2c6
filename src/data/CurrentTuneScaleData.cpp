#include "data/CurrentTuneScaleData.h"

#include "data/CurrentDataTransmitter.h"
#include "data/DataCenter.h"
#include "data/TuningEditCommitter.h"
#include "data/TuningEditStatus.h"

#include <cstdio>

namespace x58147_data
{

namespace
{
constexpr int numUserScales = LibraryData::numTunings;

TuneScaleData& libraryScale(int n)
{
    return DataCenter::getInstance()->getLibraryData().getTuneScale(n == numUserScales ? 0 : n);
}

void transmit(const TuneScaleData& scale)
{
    if (auto* transmitter = CurrentDataTransmitter::getInstalled())
        transmitter->transmitCurrentTuneScale(scale);
}
} // namespace

void CurrentTuneScaleData::selectTuneScale(int n)
{
    if (n > numUserScales)
    {
        std::printf("TuneScale Change invalid:%03d\n", n);
        return;
    }
    load(libraryScale(n));
    update();
}

void CurrentTuneScaleData::update()
{
    const auto* status = TuningEditStatus::getInstance();
    if (!status->isTransmissionPaused())
        transmit(libraryScale(status->getSelectedUserScale()));
    triggerAsyncUpdate();
}

void CurrentTuneScaleData::setTuneScaleToTuningList(int n)
{
    if (n > numUserScales)
    {
        std::printf("setTuneScaleToTuningList:%03d\n", n);
        return;
    }
    store(libraryScale(n));
    if (!TuningEditStatus::getInstance()->isTransmissionPaused())
        transmit(getCurrentCopy());
}

void CurrentTuneScaleData::pasteTemplate(int t)
{
    if (!isValidTemplate(t))
        return;
    setEditBuffer(FactoryTuningTable::getTemplate(t));

    const int scale = TuningEditStatus::getInstance()->getSelectedUserScale();
    if (auto* committer = TuningEditCommitter::getInstalled())
        committer->commitTuneScaleEdit(scale);
    else
        setTuneScaleToTuningList(scale);
    update();
}

} // namespace x58147_data
