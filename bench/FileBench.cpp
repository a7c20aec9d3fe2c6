/*
 * Times saving and opening a default library file, then reading inputs built to be costly: a
 * program archive whose 200 directory entries all name one member of 1 MB, and .syx files of the
 * largest accepted size. Each benchmark writes its input into the temporary folder and deletes it
 * when it ends.
 */
#include "data/LibraryData.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"
#include "file/ProgramFileReader.h"
#include "file/zip/MemoryBasedZipBuilder.h"
#include "midi/protocol/SysExImport.h"

#include <benchmark/benchmark.h>

namespace
{

// Every library benchmark uses this one path, so they must not run at the same time.
juce::File benchFile()
{
    return juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("selvarine_bench.slvrlib");
}

void BM_SaveLibraryFile(benchmark::State& state)
{
    auto library = std::make_unique<data::LibraryData>();
    const auto path = benchFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(file::LibraryFileWriter(library.get()).write(path));
    // The size of the file the last iteration wrote.
    state.counters["bytes"] = static_cast<double>(path.getSize());
    path.deleteFile();
}
BENCHMARK(BM_SaveLibraryFile)->Unit(benchmark::kMillisecond);

void BM_OpenLibraryFile(benchmark::State& state)
{
    auto library = std::make_unique<data::LibraryData>();
    const auto path = benchFile();
    // Written once, untimed; each iteration reads it back into the same library.
    file::LibraryFileWriter(library.get()).write(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(file::LibraryFileReader(library.get()).read(path));
    path.deleteFile();
}
BENCHMARK(BM_OpenLibraryFile)->Unit(benchmark::kMillisecond);

// A small hostile file: every program of the directory names one member of 1 MB.
void BM_OpenFileNamingOneLargeMemberForEveryProgram(benchmark::State& state)
{
    // Repeated 200 times, every entry names the same two members.
    const juce::String entry = "<ProgramData><Information>P.prog_info</Information>"
                               "<ProgramBinary>P.prog_bin</ProgramBinary></ProgramData>";
    const auto directory = "<QuonTVLibrarian_Data><Product>selvarine</Product><Contents>" +
                           juce::String::repeatedString(entry, 200) + "</Contents></QuonTVLibrarian_Data>";
    const auto information = "<selvarine_ProgramInformation><Comment>" +
                             juce::String::repeatedString("x", 1024 * 1024) +
                             "</Comment></selvarine_ProgramInformation>";
    const auto block = [](const juce::String& text)
    { return juce::MemoryBlock(text.toRawUTF8(), text.length()); };

    file::MemoryBasedZipBuilder builder;
    // A zero-filled program binary of exactly ProgramData::size bytes.
    builder.addEntry("P.prog_bin", juce::MemoryBlock(data::ProgramData::size, true), {});
    builder.addEntry("P.prog_info", block(information), {});
    builder.addEntry("FileInformation.xml", block(directory), {});
    const auto path = benchFile();
    {
        juce::FileOutputStream out(path);
        out.setPosition(0);
        out.truncate();
        builder.writeToStream(out);
    }
    data::ProgramData program;
    for (auto _ : state)
        benchmark::DoNotOptimize(file::ProgramFileReader(&program).read(path));
    state.counters["bytes"] = static_cast<double>(path.getSize());
    path.deleteFile();
}
BENCHMARK(BM_OpenFileNamingOneLargeMemberForEveryProgram)->Unit(benchmark::kMillisecond);

// Hostile .syx files of the largest size taken, 16 MiB: start bytes only (16 million empty
// messages, argument 0) or empty messages (argument 1). The process's peak resident memory
// shows what the read holds.
void BM_ImportHostileSysExFile(benchmark::State& state)
{
    const auto size = static_cast<size_t>(midi::SysExImport::maxFileSize);
    // Argument 1 turns this into F0 F7 pairs: 16 MiB / 2 gives 8,388,608 empty messages.
    std::vector<uint8_t> bytes(size, 0xF0);
    if (state.range(0) == 1)
        for (size_t i = 1; i < size; i += 2)
            bytes[i] = 0xF7;
    const auto path =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("selvarine_bench.syx");
    path.replaceWithData(bytes.data(), bytes.size());
    for (auto _ : state)
    {
        // A fresh import each iteration, so nothing piles up across reads.
        midi::SysExImport imported;
        benchmark::DoNotOptimize(midi::SysExImport::read(path, imported));
    }
    state.counters["bytes"] = static_cast<double>(size);
    path.deleteFile();
}
BENCHMARK(BM_ImportHostileSysExFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
