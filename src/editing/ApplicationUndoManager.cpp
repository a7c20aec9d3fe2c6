/*
 * Sets up the library's undo manager and relays each of its change messages to the models that
 * exist at that moment.
 */
#include "editing/ApplicationUndoManager.h"

#include "data/CurrentOctaveTuningData.h"
#include "data/CurrentProgramData.h"
#include "data/CurrentScaleTuningData.h"
#include "data/DataChangeBroadcaster.h"

namespace editing
{

ApplicationUndoManager::ApplicationUndoManager() : juce::UndoManager(maxStoredUnits, minStoredTransactions)
{
    // The manager listens to itself, so its own change broadcasts reach the notifier; the
    // destructor removes it again.
    addChangeListener(&modelNotifier);
}

ApplicationUndoManager::~ApplicationUndoManager()
{
    removeChangeListener(&modelNotifier);
}

void ApplicationUndoManager::ModelNotifier::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    // The order is fixed: broadcaster, program, scale tuning, then octave tuning; any not yet
    // created is skipped.
    juce::ChangeListener* const models[] = {data::DataChangeBroadcaster::getInstanceWithoutCreating(),
                                            data::CurrentProgramData::getInstanceWithoutCreating(),
                                            data::CurrentScaleTuningData::getInstanceWithoutCreating(),
                                            data::CurrentOctaveTuningData::getInstanceWithoutCreating()};
    for (auto* model : models)
        if (model != nullptr)
            model->changeListenerCallback(source);
}

} // namespace editing
