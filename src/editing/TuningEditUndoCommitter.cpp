/*
 * Registers itself as the tuning edit committer through install in the constructor and uninstall
 * in the destructor. It hands each scale or octave commit, with its user slot number, to
 * LibraryEdits.
 */
#include "editing/TuningEditUndoCommitter.h"

#include "editing/LibraryEdits.h"

namespace editing
{

TuningEditUndoCommitter::TuningEditUndoCommitter()
{
    install(this);
}

TuningEditUndoCommitter::~TuningEditUndoCommitter()
{
    uninstall(this);
}

void TuningEditUndoCommitter::commitScaleTuningEdit(int userScale)
{
    LibraryEdits::commitScaleTuningEdit(userScale);
}

void TuningEditUndoCommitter::commitOctaveTuningEdit(int userOctave)
{
    LibraryEdits::commitOctaveTuningEdit(userOctave);
}

} // namespace editing
