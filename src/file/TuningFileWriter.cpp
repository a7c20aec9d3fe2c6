/*
 * Writes one tuning as a tuning file: the overload that matches the record type passes it to the
 * zip writer's scale or octave add call, and then the file is written.
 */
#include "file/TuningFileWriter.h"

#include "file/ZipLibraryFileWriter.h"

namespace file
{

namespace
{

void addTuning(ZipLibraryFileWriter& writer, const data::ScaleTuningData& tuning)
{
    writer.addScaleTuningData(tuning);
}

void addTuning(ZipLibraryFileWriter& writer, const data::OctaveTuningData& tuning)
{
    writer.addOctaveTuningData(tuning);
}

} // namespace

template <typename Tuning> TuningFileWriter<Tuning>::TuningFileWriter(const Tuning* tuning) : source(tuning)
{
}

template <typename Tuning> int TuningFileWriter<Tuning>::write(const juce::File& path)
{
    ZipLibraryFileWriter writer;
    addTuning(writer, *source);
    return writer.writeTuningFile(path);
}

// These explicit instantiations back the header's extern declarations, so only these two types
// link.
template class TuningFileWriter<data::ScaleTuningData>;
template class TuningFileWriter<data::OctaveTuningData>;

} // namespace file
