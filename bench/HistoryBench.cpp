/*
 * Measures the history store: the message thread's cost of handing the recorder an entry, the
 * database's cost of adding unchanged and entirely new libraries and the file growth per entry, a
 * search across 500 stored libraries, and the CLI's history add of 300 files as a child process.
 * Each benchmark works in a fresh folder under the temporary directory, and random libraries come
 * from fixed seeds, so runs repeat.
 */
#include "data/LibraryData.h"
#include "file/LibraryFileWriter.h"
#include "file/history/HistoryDatabase.h"
#include "file/history/HistoryRecorder.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace
{

using file::EntryKind;
using file::HistoryDatabase;
using file::HistoryEntry;

juce::File benchFolder()
{
    return juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("selvarine_history_bench");
}

// A fresh folder for one benchmark, removed when it ends.
struct ScopedFolder
{
    // Deleting first clears whatever an interrupted run left behind.
    ScopedFolder()
    {
        folder.deleteRecursively();
        folder.createDirectory();
    }
    ~ScopedFolder() { folder.deleteRecursively(); }
    // Every benchmark uses this same folder, so they must run one at a time.
    juce::File folder = benchFolder();
};

std::unique_ptr<data::LibraryData> randomLibrary(juce::Random& random)
{
    auto library = std::make_unique<data::LibraryData>();
    std::array<std::uint8_t, data::ProgramData::size> bytes;
    for (int n = 0; n < library->numPrograms; ++n)
    {
        for (auto& byte : bytes)
            byte = static_cast<std::uint8_t>(random.nextInt(256));
        library->getProgram(n).setBytes(bytes.data(), bytes.size());
        // Up to 12 hexadecimal characters from a random 64-bit value.
        library->getProgram(n).setProgramName(juce::String::toHexString(random.nextInt64()).substring(0, 12));
    }
    return library;
}

HistoryEntry receiveEntry(const data::LibraryData& library)
{
    auto entry = HistoryEntry::ofLibrary(EntryKind::receive, library);
    // The same ports and device on every entry, so entries differ only in their library.
    entry.source = entry.portIn = entry.portOut = "selvarine MIDI 1";
    entry.device = "member 0 version 1.0.0 channel 1";
    return entry;
}

// What the message thread pays for recording a received library: the entry's copy and the queueing.
void BM_HistoryRecordOnMessageThread(benchmark::State& state)
{
    ScopedFolder scoped;
    juce::Random random(1);
    const auto library = randomLibrary(random);
    file::HistoryRecorder recorder;
    recorder.setFile(scoped.folder.getChildFile("history.sqlite3"));
    for (auto _ : state)
    {
        auto entry = HistoryEntry::ofLibrary(EntryKind::receive, *library);
        entry.source = "selvarine MIDI 1";
        recorder.record(std::move(entry));
        // The wait is untimed: the worker's storing stays out of the figure and the queue never
        // grows between iterations.
        state.PauseTiming();
        recorder.waitUntilIdle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryRecordOnMessageThread)->Unit(benchmark::kMicrosecond);

// What the worker pays to store a receive of an unchanged synthesizer, and how much the file grows.
void BM_HistoryStoreUnchangedLibrary(benchmark::State& state)
{
    ScopedFolder scoped;
    juce::Random random(2);
    const auto entry = receiveEntry(*randomLibrary(random));
    const auto file = scoped.folder.getChildFile("history.sqlite3");
    HistoryDatabase database;
    database.open(file);
    // Added once before timing, so every timed add repeats content already stored.
    database.add(entry);
    // Opens its own connection to the file and reports page count times page size.
    const auto sizeOf = [&]
    {
        file::SqliteDatabase raw;
        raw.open(file, true);
        return raw.queryInteger("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size");
    };
    const auto before = sizeOf();
    std::int64_t entries = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(database.add(entry));
        ++entries;
    }
    database.close();
    // For example, growth of 40,960 bytes over 1,000 adds gives 40.96 bytes per entry.
    state.counters["bytes_per_entry"] = static_cast<double>(sizeOf() - before) / static_cast<double>(entries);
}
BENCHMARK(BM_HistoryStoreUnchangedLibrary)->Unit(benchmark::kMillisecond);

// A worst-case store: every program new.
void BM_HistoryStoreNewLibrary(benchmark::State& state)
{
    ScopedFolder scoped;
    juce::Random random(3);
    HistoryDatabase database;
    database.open(scoped.folder.getChildFile("history.sqlite3"));
    for (auto _ : state)
    {
        state.PauseTiming();
        // Building the random library is untimed; each timed add stores 200 programs not seen
        // before.
        const auto entry = receiveEntry(*randomLibrary(random));
        state.ResumeTiming();
        benchmark::DoNotOptimize(database.add(entry));
    }
}
BENCHMARK(BM_HistoryStoreNewLibrary)->Unit(benchmark::kMillisecond);

// find over 100,000 distinct programs (500 libraries of 200).
void BM_HistoryFindAmong100000Programs(benchmark::State& state)
{
    ScopedFolder scoped;
    juce::Random random(4);
    HistoryDatabase database;
    database.open(scoped.folder.getChildFile("history.sqlite3"));
    // 500 libraries × 200 programs = 100,000 programs, all with random names.
    for (int i = 0; i < 500; ++i)
        database.add(receiveEntry(*randomLibrary(random)));
    std::size_t hits = 0;
    for (auto _ : state)
        hits = database.find("a3f").size();
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_HistoryFindAmong100000Programs)->Unit(benchmark::kMillisecond)->Iterations(20);

// `selvarine-cli history add` of 300 library files, as its own process.
void BM_HistoryAdd300LibraryFiles(benchmark::State& state)
{
    ScopedFolder scoped;
    juce::Random random(5);
    // One call carries all 300 paths.
    juce::StringArray command{SELVARINE_CLI_PATH, "history", "add"};
    for (int i = 0; i < 300; ++i)
    {
        const auto file = scoped.folder.getChildFile("library" + juce::String(i) + ".slvrlib");
        file::LibraryFileWriter(randomLibrary(random).get()).write(file);
        command.add(file.getFullPathName());
    }
    const auto data = scoped.folder.getChildFile("data");
    // The child inherits this data location; unsetenv removes it when the benchmark ends.
    setenv("XDG_DATA_HOME", data.getFullPathName().toRawUTF8(), 1);
    // RUSAGE_CHILDREN counts only children that have been waited for; seconds and microseconds are
    // summed separately, then combined.
    const auto childSeconds = []
    {
        rusage usage{};
        ::getrusage(RUSAGE_CHILDREN, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const auto childBefore = childSeconds();
    for (auto _ : state)
    {
        state.PauseTiming();
        // Untimed, so every add starts with an empty history.
        data.deleteRecursively();
        state.ResumeTiming();
        juce::ChildProcess process;
        process.start(command, 0);
        // Waits at most 600,000 ms, that is ten minutes.
        process.waitForProcessToFinish(600000);
    }
    // The tool's own processor time; the wall time also holds the machine's other load.
    state.counters["tool_cpu_s"] = childSeconds() - childBefore;
    unsetenv("XDG_DATA_HOME");
}
BENCHMARK(BM_HistoryAdd300LibraryFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
