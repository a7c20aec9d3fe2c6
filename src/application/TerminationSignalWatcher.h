#pragma once

#include <csignal>
#include <functional>

namespace application
{

// Turns SIGTERM into a call on the message thread, so a terminated program
// still shuts down in order (windows closed, settings written).
class TerminationSignalWatcher
{
public:
    explicit TerminationSignalWatcher(std::function<void()> onTerminate);
    ~TerminationSignalWatcher();

    TerminationSignalWatcher(const TerminationSignalWatcher&) = delete;
    TerminationSignalWatcher& operator=(const TerminationSignalWatcher&) = delete;

private:
    static void handleSignal(int);
    void drainPipe();

    static inline volatile std::sig_atomic_t signalWriteFd = -1;
    int pipeFds[2] = {-1, -1};
    struct sigaction previousAction
    {
    };
    std::function<void()> onTerminate;
};

} // namespace application
