#include "data/LibraryData.h"

// Any block goes through the deserializers of every record kind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const data::SerializedData block(data, size);
    x58147_data::ProgramData program;
    program.deserialize(block);
    x58147_data::FavoriteData favorites;
    favorites.deserialize(block);
    x58147_data::TuneScaleData scale;
    scale.deserialize(block);
    x58147_data::TuneOctData octave;
    octave.deserialize(block);
    auto library = std::make_unique<x58147_data::LibraryData>();
    library->deserialize(block);
    return 0;
}
