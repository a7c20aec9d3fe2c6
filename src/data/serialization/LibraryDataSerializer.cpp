#include "data/serialization/LibraryDataSerializer.h"

#include "data/serialization/SerializedSectionDataWriter.h"

namespace x58147_data
{

data::SerializedData LibraryDataSerializer::serialize(const LibraryData& library)
{
    data::SerializedData block;
    data::SerializedSectionDataWriter writer(block);
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        writer.writeSection(programTag, library.getProgram(i).serialize());
    writer.writeSection(favoritesTag, library.getFavoriteData().serialize());
    for (int i = 0; i < LibraryData::numTunings; ++i)
        writer.writeSection(scaleTag, library.getTuneScale(i).serialize());
    for (int i = 0; i < LibraryData::numTunings; ++i)
        writer.writeSection(octaveTag, library.getTuneOct(i).serialize());
    writer.finish(containerTag);
    return block;
}

} // namespace x58147_data
