/*
 * Copies, cuts and pastes the first selected library program through the desktop clipboard. Copy
 * serializes the program under formatName, and cut copies before clearing the program through
 * LibraryEdits. Paste reads and deserializes the block, then hands it to LibraryEdits as one undo
 * step.
 */
#include "editing/ProgramClipboard.h"

#include "data/DataCenter.h"
#include "data/LibraryData.h"
#include "data/SelectedProgramStatus.h"
#include "editing/DesktopClipboard.h"
#include "editing/LibraryEdits.h"

namespace editing
{

namespace
{

// Returns -1 when nothing is selected; each caller checks for it before touching the library.
int firstSelectedProgram()
{
    auto* selection = data::SelectedProgramStatus::getInstance();
    return selection->getNumSelected() > 0 ? selection->getSelected(0) : -1;
}

} // namespace

bool ProgramClipboard::copyProgram()
{
    const int number = firstSelectedProgram();
    if (number < 0)
        return false;
    const auto block = data::DataCenter::getInstance()->getLibraryData().getProgram(number).serialize();
    DesktopClipboard::getInstance()->setData(formatName, block.getData(), block.getSize());
    return true;
}

bool ProgramClipboard::cutProgram()
{
    // Because the copy comes first, a failed copy (no selection) clears nothing.
    if (!copyProgram())
        return false;
    LibraryEdits::cutProgram(firstSelectedProgram());
    return true;
}

bool ProgramClipboard::pasteProgram()
{
    const int number = firstSelectedProgram();
    auto* clipboard = DesktopClipboard::getInstance();
    juce::MemoryBlock block;
    // One read: what was checked is what is pasted.
    if (number < 0 || !clipboard->getData(formatName, block))
        return false;

    data::ProgramData program;
    // A block that does not deserialize leaves the library program as it is.
    if (!program.deserialize(data::SerializedData(block.getData(), block.getSize())))
        return false;

    LibraryEdits::pasteProgram(number, program);
    return true;
}

} // namespace editing
