#include "application/LibraryRecovery.h"

#include "application/FileCommandDialogs.h"
#include "base/StringTable.h"
#include "base/WriteErrorCode.h"
#include "editing/LibraryEdits.h"
#include "file/FileErrorCodes.h"
#include "file/RecoveryCopy.h"
#include "ui/dialogs/ModalDialogLauncher.h"
#include "ui/dialogs/RecoveryOfferComponent.h"

#include <cstdio>
#include <memory>

namespace application
{

LibraryRecovery::LibraryRecovery(editing::DataEditStatus& editStatus,
                                 editing::LastSavedFileStatus& lastSavedFile, data::DataCenter& dataCenter)
    : edits(editStatus), savedFile(lastSavedFile), data(dataCenter)
{
    edits.addListener(this);
}

LibraryRecovery::~LibraryRecovery()
{
    // A test may have deleted the services before this.
    if (editing::DataEditStatus::getInstanceWithoutCreating() == &edits)
        edits.removeListener(this);
}

bool LibraryRecovery::keepCopy() const
{
    if (!edits.isEdited())
        return true;
    const auto result = file::RecoveryCopy::write(data.getLibraryData(), savedFile.getPath());
    if (result == base::WriteErrorNoError)
        return true;
    // Nobody may be there to read an alert: the desktop is logging out.
    std::printf("Cannot write the recovery copy %s: %s\n",
                file::RecoveryCopy::getFile().getFullPathName().toRawUTF8(),
                file::getWriteErrorMessage(result).toRawUTF8());
    std::fflush(stdout);
    return false;
}

bool LibraryRecovery::offer()
{
    if (!file::RecoveryCopy::exists())
        return false;
    const auto libraryPath = file::RecoveryCopy::readLibraryPath();
    ui::RecoveryOfferComponent question(file::RecoveryCopy::getTime(), libraryPath);
    const auto answer =
        ui::ModalDialogLauncher::show(base::StringTable::text("RecoveryOfferTitle"), question);
    if (answer == ui::RecoveryOfferComponent::discardResult)
    {
        file::RecoveryCopy::remove();
        return false;
    }

    auto recovered = std::make_unique<data::LibraryData>();
    if (const auto result = file::RecoveryCopy::read(*recovered); result != file::ReadErrorNoError)
    {
        FileCommandDialogs::readErrorAlert(result);
        return false;
    }
    // Under the file it came from, and unsaved even after an undo back to the start, so that only
    // a save the user chooses writes it over that file.
    editing::LibraryEdits::replaceLibrary(*recovered, libraryPath);
    edits.markUnsaved();
    return true;
}

void LibraryRecovery::discard()
{
    file::RecoveryCopy::remove();
}

void LibraryRecovery::dataEditStatusChanged(bool edited)
{
    if (!edited)
        discard();
}

} // namespace application
