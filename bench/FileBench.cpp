#include "data/LibraryData.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"

#include <benchmark/benchmark.h>

namespace
{

juce::File benchFile()
{
    return juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("selvarine_bench.slvrlib");
}

void BM_SaveLibraryFile(benchmark::State& state)
{
    auto library = std::make_unique<x58147_data::LibraryData>();
    const auto path = benchFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(x58147_file::LibraryFileWriter(library.get()).write(path));
    state.counters["bytes"] = static_cast<double>(path.getSize());
    path.deleteFile();
}
BENCHMARK(BM_SaveLibraryFile)->Unit(benchmark::kMillisecond);

void BM_OpenLibraryFile(benchmark::State& state)
{
    auto library = std::make_unique<x58147_data::LibraryData>();
    const auto path = benchFile();
    x58147_file::LibraryFileWriter(library.get()).write(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(x58147_file::LibraryFileReader(library.get()).read(path));
    path.deleteFile();
}
BENCHMARK(BM_OpenLibraryFile)->Unit(benchmark::kMillisecond);

} // namespace
