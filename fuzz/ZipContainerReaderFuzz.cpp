#include "FuzzInputFile.h"
#include "data/LibraryData.h"
#include "data/PresetData.h"
#include "file/LibraryFileReader.h"
#include "file/PresetFileReader.h"
#include "file/ProgramFileReader.h"
#include "file/TuneOctFileReader.h"
#include "file/TuneScaleFileReader.h"

// Any archive, however damaged, goes through every container reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzInputFile input(".slvrlib");
    const auto& path = input.write(data, size);

    auto library = std::make_unique<x58147_data::LibraryData>();
    x58147_file::LibraryFileReader(library.get()).read(path);
    auto preset = std::make_unique<x58147_data::PresetData>();
    x58147_file::PresetFileReader(preset.get()).read(path);
    x58147_data::ProgramData program;
    x58147_file::ProgramFileReader(&program).read(path);
    x58147_data::TuneScaleData scale;
    x58147_file::TuneScaleFileReader(&scale).read(path);
    x58147_data::TuneOctData octave;
    x58147_file::TuneOctFileReader(&octave).read(path);
    return 0;
}
