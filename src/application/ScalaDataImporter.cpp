#include "application/ScalaDataImporter.h"

#include "data/SelectedTuning.h"
#include "editing/LibraryEdits.h"
#include "file/FileErrorCodes.h"
#include "file/scala/ScalaImportData.h"

namespace x58147_file
{

int ScalaDataImporter::read(const juce::File& file)
{
    auto* importData = ScalaImportData::getInstance();
    if (const int code = importData->importScale(file); code != ReadErrorNoError)
        return code;
    const auto entries = importData->calculate(!x58147_data::SelectedTuning::current().isScale());
    if (!entries)
        return ReadErrorFailedToImportScalaData;
    editing::LibraryEdits::pasteSelectedTuning(*entries);
    return ReadErrorNoError;
}

} // namespace x58147_file
