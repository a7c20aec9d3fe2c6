#include "editing/TuningEditUndoCommitter.h"

#include "editing/LibraryEdits.h"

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
    editing::LibraryEdits::commitTuneScaleEdit(userScale);
}

void TuningEditUndoCommitter::commitTuneOctEdit(int userOctave)
{
    editing::LibraryEdits::commitTuneOctEdit(userOctave);
}

} // namespace x58147_action
