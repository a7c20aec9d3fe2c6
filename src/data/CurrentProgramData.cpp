/*
 * Tracks which program is current: a library slot, a preset's program, a copied history program,
 * or none. Each setter updates the mode and numbers, sends the resolved program to the installed
 * transmitter through update(), and notifies observers asynchronously. getProgram resolves the
 * mode against DataCenter on every call and falls back to a default program.
 */
#include "data/CurrentProgramData.h"

#include "data/CurrentDataTransmitter.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"

namespace data
{

CurrentProgramData::CurrentProgramData()
{
    const auto* selection = data::SelectedProgramStatus::getInstance();
    // A current program is taken from the selection only when exactly one program is selected;
    // otherwise the mode keeps its initial value.
    if (selection->getNumSelected() == 1)
    {
        mode = libraryProgram;
        programNumber = selection->getSelected(0);
    }
}

CurrentProgramData::~CurrentProgramData()
{
    // Pending notifications are cancelled so that handleAsyncUpdate cannot run on the destroyed
    // object.
    cancelPendingUpdate();
}

void CurrentProgramData::setLibraryProgram(int n)
{
    if (mode == libraryProgram && programNumber == n)
        return;
    mode = libraryProgram;
    programNumber = n;
    presetNumber = -1;
    update();
}

void CurrentProgramData::setPresetProgram(int preset, int n)
{
    if (mode == presetProgram && presetNumber == preset && programNumber == n)
        return;
    mode = presetProgram;
    presetNumber = preset;
    programNumber = n;
    update();
    // Choosing a preset program clears the library selection after the update has been sent;
    // setHistoryProgram does the same.
    SelectedProgramStatus::getInstance()->setSelectedPrograms({});
}

void CurrentProgramData::setHistoryProgram(int n, const ProgramData& program)
{
    mode = historyProgram;
    presetNumber = -1;
    programNumber = n;
    historyCopy = program;
    update();
    SelectedProgramStatus::getInstance()->setSelectedPrograms({});
}

void CurrentProgramData::clear()
{
    if (mode == noProgram)
        return;
    mode = noProgram;
    presetNumber = -1;
    programNumber = -1;
    // Clearing sends nothing to the transmitter and only notifies observers.
    triggerAsyncUpdate();
}

void CurrentProgramData::movePreset(int preset)
{
    // Only the preset index changes. The program number is kept and nothing is transmitted.
    if (mode != presetProgram || presetNumber == preset)
        return;
    presetNumber = preset;
    triggerAsyncUpdate();
}

const ProgramData& CurrentProgramData::getProgram() const
{
    // This default program is returned for noProgram, and whenever the preset index or program
    // number fails the range checks below.
    static const ProgramData initProgram;
    auto* center = DataCenter::getInstance();
    if (mode == libraryProgram && programNumber < LibraryData::numPrograms)
        return center->getLibraryData().getProgram(programNumber);
    if (mode == presetProgram && presetNumber >= 0 &&
        presetNumber < center->getPresetLibrary().getNumPresets() && programNumber < PresetData::numPrograms)
        return center->getPresetLibrary().getPreset(presetNumber).getProgram(programNumber);
    if (mode == historyProgram)
        return historyCopy;
    return initProgram;
}

void CurrentProgramData::update()
{
    if (mode != noProgram)
        if (auto* transmitter = CurrentDataTransmitter::getInstalled())
            transmitter->transmitCurrentProgram(getProgram());
    triggerAsyncUpdate();
}

void CurrentProgramData::changeListenerCallback(juce::ChangeBroadcaster*)
{
    // A library change only matters to observers while the current program is a library slot, and
    // nothing is retransmitted here.
    if (mode == libraryProgram)
        triggerAsyncUpdate();
}

void CurrentProgramData::handleAsyncUpdate()
{
    callListeners([](CurrentProgramDataObserver& observer) { observer.currentProgramDataChanged(); });
}

} // namespace data
