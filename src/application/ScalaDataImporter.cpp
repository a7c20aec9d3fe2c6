/*
 * Reads a Scala scale through the shared import singleton and pastes the calculated tuning into
 * the library. It returns the reader's error code, or a Scala import error when the calculation
 * yields nothing.
 */
#include "application/ScalaDataImporter.h"

#include "data/SelectedTuning.h"
#include "editing/LibraryEdits.h"
#include "file/FileErrorCodes.h"
#include "file/scala/ScalaImportData.h"

namespace application
{

int ScalaDataImporter::read(const juce::File& file)
{
    auto* importData = file::ScalaImportData::getInstance();
    if (const int code = importData->importScale(file); code != file::ReadErrorNoError)
        return code;
    // True is passed when the current selected tuning is not a scale.
    const auto entries = importData->calculate(!data::SelectedTuning::current().isScale());
    if (!entries)
        return file::ReadErrorFailedToImportScalaData;
    editing::LibraryEdits::pasteSelectedTuning(*entries);
    return file::ReadErrorNoError;
}

} // namespace application
