/*
 * Hands one arbitrary byte block in turn to the program, favorites, scale, octave and library
 * deserializers and discards every result, so only a crash or sanitizer report counts as a
 * finding.
 */
#include "data/LibraryData.h"

// Any block goes through the deserializers of every record kind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const data::SerializedData block(data, size);
    data::ProgramData program;
    program.deserialize(block);
    data::FavoriteData favorites;
    favorites.deserialize(block);
    data::ScaleTuningData scale;
    scale.deserialize(block);
    data::OctaveTuningData octave;
    octave.deserialize(block);
    auto library = std::make_unique<data::LibraryData>();
    library->deserialize(block);
    return 0;
}
