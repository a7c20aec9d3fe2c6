// Whole-library transfers against the virtual synthesizer over a link with a
// fixed reply latency and wire speed. Reports the wall time, the ideal time of
// the link (one latency per reply plus the reply bytes at wire speed), their
// ratio and the processor time the program used meanwhile.

#include "data/LibraryData.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/process/MidiCommunicationThread.h"
#include "midi/process/ReceiveLibraryProcess.h"
#include "midi/process/WriteChangesProcess.h"
#include "midi/process/WriteLibraryProcess.h"
#include "midi/virtual/VirtualSelvarine.h"
#include "midi/virtual/VirtualSynthBackend.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <sys/resource.h>

namespace
{

// Replies the synthesizer sends in each transfer: count and total bytes.
struct Replies
{
    int count;
    double bytes;
};

// Inquiry reply, 200 program dumps, the global dump, 6 scale and 6 octave dumps.
constexpr Replies receiveReplies{214, 15 + 200 * 522 + 118 + 6 * 393 + 6 * 45};
// Inquiry reply, 200 acknowledgements, the global dump, its acknowledgement and 12 more.
constexpr Replies writeReplies{215, 15 + 200 * 8 + 118 + 8 + 12 * 8};

// Inquiry reply and five acknowledgements.
constexpr Replies fiveChangesReplies{6, 15 + 5 * 8};

// Write Changes after five programs were edited since the last receive.
class WriteFiveChangesProcess : public midi::WriteChangesProcess
{
public:
    explicit WriteFiveChangesProcess(const data::LibraryData& library)
        : WriteChangesProcess(library, fiveChanges())
    {
    }

private:
    static file::LibraryChanges fiveChanges()
    {
        file::LibraryChanges changes;
        changes.programs = {3, 40, 41, 128, 199};
        return changes;
    }
};

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

template <typename Process> void transferLibrary(benchmark::State& state, const Replies& replies)
{
    const auto latency = static_cast<int>(state.range(0));
    const auto speed = static_cast<int>(state.range(1));
    midi::VirtualSelvarineOptions options;
    options.replyLatencyMilliseconds = latency;
    options.bytesPerSecond = speed;
    midi::VirtualSynthBackend::switchOn(std::make_shared<midi::VirtualSelvarine>(options));
    juce::DeletedAtShutdown::deleteAll();
    auto* manager = midi::MidiDeviceManager::getInstance();
    manager->setFamilyCode(midi::MidiDeviceManager::selvarineFamilyCode);
    manager->setAutoScan(false);
    manager->setMidiInPortName(midi::VirtualSynthBackend::deviceName);
    manager->setMidiOutPortName(midi::VirtualSynthBackend::deviceName);
    if (!manager->openPorts())
    {
        state.SkipWithError("cannot open the virtual synthesizer");
        return;
    }

    data::LibraryData library;
    double wall = 0.0, processor = 0.0;
    for (auto _ : state)
    {
        const auto startProcessor = processorSeconds();
        const auto start = std::chrono::steady_clock::now();
        Process process(library);
        midi::MidiCommunicationThread thread(process);
        thread.startThread();
        thread.waitForThreadToExit(-1);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        processor += processorSeconds() - startProcessor;
        if (thread.getResult() != 0)
            state.SkipWithError("transfer failed");
    }
    const auto runs = static_cast<double>(state.iterations());
    const auto ideal = replies.count * latency / 1000.0 + replies.bytes / speed;
    state.counters["wall_s"] = wall / runs;
    state.counters["ideal_s"] = ideal;
    state.counters["wall_per_ideal"] = wall / runs / ideal;
    state.counters["cpu_s"] = processor / runs;

    juce::DeletedAtShutdown::deleteAll();
    midi::VirtualSynthBackend::switchOn(nullptr);
}

void ReceiveLibrary(benchmark::State& state)
{
    transferLibrary<midi::ReceiveLibraryProcess>(state, receiveReplies);
}

void WriteLibrary(benchmark::State& state)
{
    transferLibrary<midi::WriteLibraryProcess>(state, writeReplies);
}

void WriteFiveChanges(benchmark::State& state)
{
    transferLibrary<WriteFiveChangesProcess>(state, fiveChangesReplies);
}

} // namespace

// 3125 bytes/s is a real MIDI cable; 1 MB/s stands for a fast USB link.
BENCHMARK(ReceiveLibrary)
    ->Args({2, 3125})
    ->Args({2, 1000000})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(WriteLibrary)
    ->Args({2, 3125})
    ->Args({2, 1000000})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(WriteFiveChanges)
    ->Args({2, 3125})
    ->Args({2, 1000000})
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
