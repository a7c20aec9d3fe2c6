// The whole path of a library receive as a user runs it: `selvarine-cli receive`
// started as its own process, talking over a Unix socket to a synthesizer that
// answers every request after 2 ms, until the library file is written. Beside
// it, a minimal reference client makes the same exchanges one at a time on the
// same peer. Reports both wall times, their ratio and the share of the CLI's
// wall time it spent on the processor, and the reference client's share as the floor.

#include "midi/protocol/SysExGenerator.h"
#include "midi/virtual/VirtualSelvarine.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <juce_core/juce_core.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The benchmark's own environment, which runCliReceive copies into the child's apart from the
// variables it sets itself.
extern char** environ;

namespace
{

// Every reply is held back this long, so the 214 requests of a library receive spend at least 214
// × 2 ms ≈ 0.43 s waiting, whatever the client does.
constexpr int replyLatencyMilliseconds = 2;

// Serves one connection at a time on a Unix socket, the bytes going to and
// from a virtual synthesizer.
class SynthesizerSocket
{
public:
    // The serving thread starts only when bind, listen and the stop pipe all succeed; otherwise
    // isReady() reports false and no thread runs.
    SynthesizerSocket()
    {
        midi::VirtualSelvarineOptions options;
        options.replyLatencyMilliseconds = replyLatencyMilliseconds;
        synth = std::make_unique<midi::VirtualSelvarine>(options);
        path = juce::File::createTempFile(".sock").getFullPathName();
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // copyToUTF8 writes no more than sun_path holds, terminating null included.
        path.copyToUTF8(address.sun_path, sizeof(address.sun_path));
        // The && chain stops at the first failing call, so the pipe is made only after listen has
        // succeeded; the backlog is 4 pending connections.
        ok = ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
             ::listen(listener, 4) == 0 && ::pipe2(stopPipe, O_CLOEXEC) == 0;
        if (ok)
            thread = std::thread([this] { serve(); });
    }

    // One byte on the stop pipe wakes whichever poll the thread is in, in serve() or in relay(),
    // so join() returns; the descriptors and the socket file are released only after that.
    ~SynthesizerSocket()
    {
        if (thread.joinable())
        {
            [[maybe_unused]] const auto written = ::write(stopPipe[1], "x", 1);
            thread.join();
        }
        ::close(stopPipe[0]);
        ::close(stopPipe[1]);
        ::close(listener);
        ::unlink(path.toRawUTF8());
    }

    bool isReady() const { return ok; }
    const juce::String& getPath() const { return path; }

private:
    // Polls the listener and the stop pipe together; a poll error or any event on the pipe ends
    // the thread. Each accepted connection gets a reply sink that sends the synthesizer's answers
    // back on it, and the sink is removed before the descriptor is closed.
    void serve()
    {
        for (;;)
        {
            pollfd watched[2]{{listener, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
            if (::poll(watched, 2, -1) < 0 || watched[1].revents != 0)
                return;
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            // A failed accept just goes back to polling.
            if (connection < 0)
                continue;
            const auto sink = synth->addReplySink(
                [connection](const uint8_t* bytes, size_t length)
                { [[maybe_unused]] const auto sent = ::send(connection, bytes, length, MSG_NOSIGNAL); });
            const auto stopped = relay(connection);
            synth->removeReplySink(sink);
            ::close(connection);
            if (stopped)
                return;
        }
    }

    // Feeds the synthesizer until the client hangs up; true when asked to stop.
    bool relay(int connection)
    {
        // Each recv hands over whatever arrived, up to 4096 bytes, which need not be whole
        // messages.
        uint8_t buffer[4096];
        for (;;)
        {
            pollfd watched[2]{{connection, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
            if (::poll(watched, 2, -1) < 0 || watched[1].revents != 0)
                return true;
            const auto length = ::recv(connection, buffer, sizeof(buffer), 0);
            // Zero means the client closed the connection and a negative value is an error; both
            // end this connection but keep the server running.
            if (length <= 0)
                return false;
            synth->receive(buffer, static_cast<size_t>(length));
        }
    }

    std::unique_ptr<midi::VirtualSelvarine> synth;
    juce::String path;
    int listener = -1;
    // The thread polls the read end [0]; the destructor writes to the write end [1].
    int stopPipe[2]{-1, -1};
    bool ok = false;
    std::thread thread;
};

// The requests of a library receive, in the order the program makes them.
std::vector<std::vector<uint8_t>> libraryRequests()
{
    midi::SysExGenerator generator(0, 0x012C);
    // The inquiry, then 200 programs, the global data and 6 + 6 tuning dumps: 214 requests in all.
    std::vector<std::vector<uint8_t>> requests{generator.makeDeviceInquiryRequest()};
    for (int program = 0; program < 200; ++program)
        requests.push_back(generator.makeProgramDumpRequest(program));
    requests.push_back(generator.makeGlobalDataDumpRequest());
    for (int index = 0; index < 6; ++index)
        requests.push_back(generator.makeScaleTuningDumpRequest(index));
    for (int index = 0; index < 6; ++index)
        requests.push_back(generator.makeOctaveTuningDumpRequest(index));
    return requests;
}

// The least a client can do: each request, then read up to the reply's end byte.
bool referenceReceive(const juce::String& socketPath, const std::vector<std::vector<uint8_t>>& requests)
{
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.copyToUTF8(address.sun_path, sizeof(address.sun_path));
    // When connect fails, complete is false, the loop never runs and the function returns false.
    bool complete = ::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    uint8_t buffer[1024];
    for (size_t i = 0; complete && i < requests.size(); ++i)
    {
        const auto& request = requests[i];
        // A short send counts as a failure.
        complete = ::send(connection, request.data(), request.size(), MSG_NOSIGNAL) ==
                   static_cast<ssize_t>(request.size());
        // Reads until some received byte is 0xF7; a recv returning 0 or less ends the receive as
        // failed.
        for (bool replied = false; complete && !replied;)
        {
            const auto length = ::recv(connection, buffer, sizeof(buffer), 0);
            complete = length > 0;
            for (ssize_t b = 0; complete && b < length; ++b)
                replied = replied || buffer[b] == 0xF7;
        }
    }
    ::close(connection);
    return complete;
}

// Processor time of the calling thread only, so the server thread's work stays out of the
// reference client's figure.
double threadProcessorSeconds()
{
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

struct CliRun
{
    // The fields keep these zero values on any failure.
    bool succeeded = false;
    double wallSeconds = 0.0;
    double processorSeconds = 0.0;
};

// The receives of one benchmark share a history of their own, which starts empty.
CliRun runCliReceive(const juce::String& socketPath, const juce::File& output, const juce::File& dataFolder)
{
    const juce::String cli = SELVARINE_CLI_PATH;
    // Receive into the output file, with the socket path given as both the input and the output
    // port.
    std::vector<std::string> arguments{cli.toStdString(),
                                       "receive",
                                       output.getFullPathName().toStdString(),
                                       "--in",
                                       socketPath.toStdString(),
                                       "--out",
                                       socketPath.toStdString()};
    // argv and envp point into the strings of arguments and environment, which must outlive the
    // spawn; both end with nullptr.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The two overrides come first, and every inherited variable starting with SELVARINE_ or
    // XDG_DATA_HOME= is dropped, so the child sees one value of each.
    std::vector<std::string> environment{"SELVARINE_MIDI_SOCKETS=" + socketPath.toStdString(),
                                         "XDG_DATA_HOME=" + dataFolder.getFullPathName().toStdString()};
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (const juce::String text(*variable);
            !text.startsWith("SELVARINE_") && !text.startsWith("XDG_DATA_HOME="))
            environment.emplace_back(*variable);
    std::vector<char*> envp;
    for (auto& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    CliRun run;
    // The clock starts before the spawn, so the wall time includes process start-up.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = -1;
    // The progress lines would only interleave with the benchmark's report.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Only stdout goes to /dev/null; stderr stays inherited.
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // argv[0] is used as the path as it stands, with no PATH search; a nonzero result leaves run
    // unsucceeded.
    const auto spawned = ::posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    // wait4 blocks until this child exits and fills usage with that child's user and system time.
    if (::wait4(child, &status, 0, &usage) != child)
        return run;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    run.processorSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    // Success needs exit status 0 and the output file present.
    run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0 && output.existsAsFile();
    return run;
}

void CliReceiveLibrary(benchmark::State& state)
{
    // One peer serves every iteration; since it handles one connection at a time, the CLI and the
    // reference client run one after the other.
    SynthesizerSocket peer;
    if (!peer.isReady())
    {
        state.SkipWithError("cannot serve the socket");
        return;
    }
    const auto requests = libraryRequests();
    const auto folder = juce::File::createTempFile("cli-receive");
    folder.createDirectory();

    double cliWall = 0.0, cliProcessor = 0.0, referenceWall = 0.0, referenceProcessor = 0.0;
    for (auto _ : state)
    {
        // A new name each iteration, so existsAsFile() in runCliReceive proves that this run wrote
        // it.
        const auto output = folder.getNonexistentChildFile("received", ".slvrlib");
        const auto run = runCliReceive(peer.getPath(), output, folder.getChildFile("data"));
        if (!run.succeeded)
        {
            state.SkipWithError("the CLI receive failed");
            break;
        }
        cliWall += run.wallSeconds;
        cliProcessor += run.processorSeconds;

        const auto start = std::chrono::steady_clock::now();
        const auto processorStart = threadProcessorSeconds();
        if (!referenceReceive(peer.getPath(), requests))
        {
            state.SkipWithError("the reference client failed");
            break;
        }
        referenceProcessor += threadProcessorSeconds() - processorStart;
        referenceWall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    folder.deleteRecursively();

    // max keeps the divisor at least 1; for example 5 runs totalling 3.0 s of CLI wall time give
    // cli_wall_s 0.6.
    const auto runs = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["cli_wall_s"] = cliWall / runs;
    state.counters["reference_s"] = referenceWall / runs;
    state.counters["cli_per_reference"] = referenceWall > 0.0 ? cliWall / referenceWall : 0.0;
    // For example 0.3 s of processor time over 1.2 s of wall time gives a share of 0.25.
    state.counters["cli_cpu_share"] = cliWall > 0.0 ? cliProcessor / cliWall : 0.0;
    state.counters["reference_cpu_share"] = referenceWall > 0.0 ? referenceProcessor / referenceWall : 0.0;
}

} // namespace

// Real time, since the measured work runs in a child process and mostly waits on replies.
BENCHMARK(CliReceiveLibrary)->Iterations(5)->UseRealTime()->Unit(benchmark::kSecond);
