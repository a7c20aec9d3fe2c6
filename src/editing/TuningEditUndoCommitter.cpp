#include "editing/TuningEditUndoCommitter.h"

#include "editing/ApplicationUndoManager.h"
#include "editing/SetTuneOctEditAction.h"
#include "editing/SetTuneScaleEditAction.h"

namespace x58147_action
{

TuningEditUndoCommitter::TuningEditUndoCommitter()
{
    install(this);
}

TuningEditUndoCommitter::~TuningEditUndoCommitter()
{
    uninstall(this);
}

void TuningEditUndoCommitter::commitTuneScaleEdit(int userScale)
{
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("PasteTuneScale");
    undoManager->perform(new SetTuneScaleEditAction(userScale));
}

void TuningEditUndoCommitter::commitTuneOctEdit(int userOctave)
{
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("PasteTuneOct");
    undoManager->perform(new SetTuneOctEditAction(userOctave));
}

} // namespace x58147_action
