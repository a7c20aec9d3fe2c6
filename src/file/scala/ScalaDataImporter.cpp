/*
 * Imports a Scala scale into the shared ScalaImportData and applies it. A read error comes back
 * unchanged, and any nonzero result of the apply step becomes ReadErrorFailedToImportScalaData.
 */
#include "file/scala/ScalaDataImporter.h"

#include "file/FileErrorCodes.h"
#include "file/scala/ScalaImportData.h"

namespace x58147_file
{

int ScalaDataImporter::read(const juce::File& file)
{
    auto* importData = ScalaImportData::getInstance();
    if (const int code = importData->importScale(file); code != ReadErrorNoError)
        return code;
    return importData->applyImportedScale() == 0 ? ReadErrorNoError : ReadErrorFailedToImportScalaData;
}

} // namespace x58147_file
