#include "application/LibraryRecovery.h"

#include "application/FileCommandDialogs.h"
#include "base/StringTable.h"
#include "base/WriteErrorCode.h"
#include "data/DataCenter.h"
#include "editing/LastSavedFileStatus.h"
#include "editing/LibraryEdits.h"
#include "file/FileErrorCodes.h"
#include "file/RecoveryCopy.h"
#include "ui/dialogs/ModalDialogLauncher.h"
#include "ui/dialogs/RecoveryOfferComponent.h"

#include <cstdio>
#include <memory>

namespace application
{

LibraryRecovery::LibraryRecovery()
{
    editing::DataEditStatus::getInstance()->addListener(this);
}

LibraryRecovery::~LibraryRecovery()
{
    if (auto* status = editing::DataEditStatus::getInstanceWithoutCreating())
        status->removeListener(this);
}

bool LibraryRecovery::keepCopy()
{
    if (!editing::DataEditStatus::getInstance()->isEdited())
        return true;
    const auto result = file::RecoveryCopy::write(data::DataCenter::getInstance()->getLibraryData(),
                                                  editing::LastSavedFileStatus::getInstance()->getPath());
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
    editing::LibraryEdits::restoreLibrary(*recovered, libraryPath);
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
