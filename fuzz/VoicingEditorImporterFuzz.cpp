/*
 * Writes each fuzz input through one static FuzzInputFile with the voicing editor extension and
 * imports that file into a fresh library.
 */
#include "FuzzInputFile.h"
#include "data/LibraryData.h"
#include "file/voicing/VoicingEditorLibraryDataImporter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzInputFile input(".slvre_all");
    auto library = std::make_unique<data::LibraryData>();
    file::VoicingEditorLibraryDataImporter(library.get()).read(input.write(data, size));
    return 0;
}
