#include "file/TuningFileWriter.h"

#include "file/ZipLibraryFileWriter.h"

namespace x58147_file
{

namespace
{

void addTuning(ZipLibraryFileWriter& writer, const x58147_data::TuneScaleData& tuning)
{
    writer.addTuneScaleData(tuning);
}

void addTuning(ZipLibraryFileWriter& writer, const x58147_data::TuneOctData& tuning)
{
    writer.addTuneOctData(tuning);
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

template class TuningFileWriter<x58147_data::TuneScaleData>;
template class TuningFileWriter<x58147_data::TuneOctData>;

} // namespace x58147_file
