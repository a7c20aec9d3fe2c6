#pragma once

#include <csignal>
#include <functional>
#include <iterator>

namespace application
{

// Turns SIGTERM (a log-out), SIGINT (Ctrl+C in the starting terminal) and
// SIGHUP (that terminal closed) into a call on the message thread, one per
// signal, so each is a quit request like the close button: nothing unsaved is
// dropped without a question and a running transfer is not cut short. The call
// comes from the event loop's file descriptor dispatch, which modal loops run
// too, so a signal is handled while a dialog shows. Replaces the framework's own
// SIGINT handler, which quits at once.
class TerminationSignalWatcher
{
public:
    explicit TerminationSignalWatcher(std::function<void(int signalNumber)> onTerminate);
    ~TerminationSignalWatcher();

    TerminationSignalWatcher(const TerminationSignalWatcher&) = delete;
    TerminationSignalWatcher& operator=(const TerminationSignalWatcher&) = delete;

private:
    static void handleSignal(int);
    void drainPipe();

    static inline volatile std::sig_atomic_t signalWriteFd = -1;
    int pipeFds[2] = {-1, -1};
    static constexpr int watchedSignals[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction previousActions[std::size(watchedSignals)]{};
    std::function<void(int)> onTerminate;
};

} // namespace application
