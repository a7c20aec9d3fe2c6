/*
 * Writes the library as one container of nested blocks: all programs in order, then the favorites,
 * then the scales and then the octaves.
 */
#include "data/serialization/LibraryDataSerializer.h"

#include "data/serialization/SerializedSectionDataWriter.h"

namespace data
{

SerializedData LibraryDataSerializer::serialize(const LibraryData& library)
{
    SerializedData block;
    SerializedSectionDataWriter writer(block);
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        writer.writeSection(programTag, library.getProgram(i).serialize());
    writer.writeSection(favoritesTag, library.getFavoriteData().serialize());
    // Scales must come before octaves: both tags are cut to the same 8 bytes, and the reader tells
    // them apart only by position.
    for (int i = 0; i < LibraryData::numTunings; ++i)
        writer.writeSection(scaleTag, library.getScaleTuning(i).serialize());
    for (int i = 0; i < LibraryData::numTunings; ++i)
        writer.writeSection(octaveTag, library.getOctaveTuning(i).serialize());
    writer.finish(containerTag);
    return block;
}

} // namespace data
