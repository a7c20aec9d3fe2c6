#include "data/CurrentTuneOctData.h"

#include "data/CurrentDataTransmitter.h"
#include "data/DataCenter.h"
#include "data/TuningEditCommitter.h"
#include "data/TuningEditStatus.h"

#include <cstdio>

namespace x58147_data
{

namespace
{
constexpr int numUserOctaves = LibraryData::numTunings;
constexpr int templateOctaveStart = 60;

TuneOctData& libraryOctave(int n)
{
    return DataCenter::getInstance()->getLibraryData().getTuneOct(n == numUserOctaves ? 0 : n);
}

void transmit(const TuneOctData& octave)
{
    if (auto* transmitter = CurrentDataTransmitter::getInstalled())
        transmitter->transmitCurrentTuneOct(octave);
}
} // namespace

void CurrentTuneOctData::selectTuneOct(int n)
{
    if (n > numUserOctaves)
    {
        std::printf("TuneOct Change invalid:%03d\n", n);
        return;
    }
    load(libraryOctave(n));
    update();
}

void CurrentTuneOctData::update()
{
    const auto* status = TuningEditStatus::getInstance();
    if (!status->isTransmissionPaused())
        transmit(libraryOctave(status->getSelectedUserOctave()));
    triggerAsyncUpdate();
}

void CurrentTuneOctData::setTuneOctToTuningList(int n)
{
    if (n > numUserOctaves)
    {
        std::printf("setTuneOctToTuningList:%03d\n", n);
        return;
    }
    store(libraryOctave(n));
    if (!TuningEditStatus::getInstance()->isTransmissionPaused())
        transmit(getCurrentCopy());
}

void CurrentTuneOctData::pasteTemplate(int t)
{
    if (!isValidTemplate(t))
        return;
    const auto& scale = FactoryTuningTable::getTemplate(t);
    for (int i = 0; i < static_cast<int>(numEntries); ++i)
    {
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

void CurrentTuneOctData::initializeEditBuffer()
{
    TuneOctData::initialize();
    commitEditBuffer();
}

void CurrentTuneOctData::commitEditBuffer()
{
    const int octave = TuningEditStatus::getInstance()->getSelectedUserOctave();
    if (auto* committer = TuningEditCommitter::getInstalled())
        committer->commitTuneOctEdit(octave);
    else
        setTuneOctToTuningList(octave);
}

} // namespace x58147_data
