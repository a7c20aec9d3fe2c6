#include "editing/ProgramClipboard.h"

#include "data/DataCenter.h"
#include "data/LibraryData.h"
#include "data/SelectedProgramStatus.h"
#include "editing/CQJEClipboard.h"
#include "editing/LibraryEdits.h"

namespace application
{

namespace
{

int firstSelectedProgram()
{
    auto* selection = ui::SelectedProgramStatus::getInstance();
    return selection->getNumSelected() > 0 ? selection->getSelected(0) : -1;
}

} // namespace

bool ProgramClipboard::copyProgram()
{
    const int number = firstSelectedProgram();
    if (number < 0)
        return false;
    const auto block =
        x58147_data::DataCenter::getInstance()->getLibraryData().getProgram(number).serialize();
    CQJEClipboard::getInstance()->setData(formatName, block.getData(), block.getSize());
    return true;
}

bool ProgramClipboard::cutProgram()
{
    if (!copyProgram())
        return false;
    editing::LibraryEdits::cutProgram(firstSelectedProgram());
    return true;
}

bool ProgramClipboard::pasteProgram()
{
    const int number = firstSelectedProgram();
    auto* clipboard = CQJEClipboard::getInstance();
    juce::MemoryBlock block;
    if (number < 0 || !clipboard->isFormatAvailable(formatName) || !clipboard->getData(formatName, block))
        return false;

    x58147_data::ProgramData program;
    if (!program.deserialize(data::SerializedData(block.getData(), block.getSize())))
        return false;

    editing::LibraryEdits::pasteProgram(number, program);
    return true;
}

} // namespace application
