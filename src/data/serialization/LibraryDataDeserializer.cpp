/*
 * Reads a library block: after the container check it resets the library, then hands each section
 * to the program, favorites, scale or octave record it belongs to, by tag and by order.
 */
#include "data/serialization/LibraryDataDeserializer.h"

#include "data/serialization/LibraryDataSerializer.h"
#include "data/serialization/SerializedSectionDataReader.h"

namespace data
{

bool LibraryDataDeserializer::deserialize(LibraryData& library, const SerializedData& block)
{
    SerializedSectionDataReader reader(block);
    if (!reader.readContainer(LibraryDataSerializer::containerTag))
        return false;

    library.initialize();
    // The writer keeps only a tag's first 8 bytes, so the scale and octave tags both arrive as
    // tvndLibT.
    const auto tuningTag = juce::String(LibraryDataSerializer::scaleTag).substring(0, 8);
    int program = 0, tuning = 0;
    for (const auto& section : reader.getSections())
    {
        const SerializedData nested(section.data);
        bool ok = true;
        if (section.tag == LibraryDataSerializer::programTag)
        {
            if (program < LibraryData::numPrograms)
                ok = library.getProgram(program++).deserialize(nested);
        }
        else if (section.tag == LibraryDataSerializer::favoritesTag)
            ok = library.getFavoriteData().deserialize(nested);
        else if (section.tag == tuningTag)
        {
            // The count decides the kind: sections 0-5 are scales and 6-11 are octaves, so the
            // seventh is octave 0; any later ones are ignored.
            if (tuning < LibraryData::numTunings)
                ok = library.getScaleTuning(tuning).deserialize(nested);
            else if (tuning < 2 * LibraryData::numTunings)
                ok = library.getOctaveTuning(tuning - LibraryData::numTunings).deserialize(nested);
            ++tuning;
        }
        if (!ok)
            return false;
    }
    return true;
}

} // namespace data
