#include "editing/ApplicationUndoManager.h"

#include "data/CurrentProgramData.h"
#include "data/CurrentTuneOctData.h"
#include "data/CurrentTuneScaleData.h"
#include "data/DataChangeBroadcaster.h"

namespace application
{

ApplicationUndoManager::ApplicationUndoManager() : juce::UndoManager(maxStoredUnits, minStoredTransactions)
{
    addChangeListener(&modelNotifier);
}

ApplicationUndoManager::~ApplicationUndoManager()
{
    removeChangeListener(&modelNotifier);
}

void ApplicationUndoManager::ModelNotifier::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    juce::ChangeListener* const models[] = {data::DataChangeBroadcaster::getInstanceWithoutCreating(),
                                            x58147_data::CurrentProgramData::getInstanceWithoutCreating(),
                                            x58147_data::CurrentTuneScaleData::getInstanceWithoutCreating(),
                                            x58147_data::CurrentTuneOctData::getInstanceWithoutCreating()};
    for (auto* model : models)
        if (model != nullptr)
            model->changeListenerCallback(source);
}

} // namespace application
