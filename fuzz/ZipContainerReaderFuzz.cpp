/*
 * Writes each fuzz input once, through one static FuzzInputFile with the library extension, and
 * hands that same path in turn to the library, preset, program, scale tuning and octave tuning
 * readers. Each reader fills its own fresh data object. The read results are ignored, so only a
 * crash or a hang while reading shows up.
 */
#include "FuzzInputFile.h"
#include "data/LibraryData.h"
#include "data/PresetData.h"
#include "file/LibraryFileReader.h"
#include "file/OctaveTuningFileReader.h"
#include "file/PresetFileReader.h"
#include "file/ProgramFileReader.h"
#include "file/ScaleTuningFileReader.h"

// Any archive, however damaged, goes through every container reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzInputFile input(".slvrlib");
    const auto& path = input.write(data, size);

    auto library = std::make_unique<data::LibraryData>();
    file::LibraryFileReader(library.get()).read(path);
    auto preset = std::make_unique<data::PresetData>();
    file::PresetFileReader(preset.get()).read(path);
    data::ProgramData program;
    file::ProgramFileReader(&program).read(path);
    data::ScaleTuningData scale;
    file::ScaleTuningFileReader(&scale).read(path);
    data::OctaveTuningData octave;
    file::OctaveTuningFileReader(&octave).read(path);
    return 0;
}
