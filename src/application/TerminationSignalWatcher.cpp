/*
 * Uses a self-pipe. The signal handler only writes the signal number, as one byte, into a
 * non-blocking pipe. The event loop's callback on the read end reads the bytes back on the message
 * thread and calls onTerminate once for each byte. The constructor registers the read end before
 * it installs the handlers and keeps the previous actions; the destructor restores those actions
 * before it closes the pipe.
 */
#include "application/TerminationSignalWatcher.h"

#include <cerrno>
#include <fcntl.h>
#include <juce_events/juce_events.h>
#include <unistd.h>

namespace application
{

TerminationSignalWatcher::TerminationSignalWatcher(std::function<void(int)> callback)
    : onTerminate(std::move(callback))
{
    // On failure nothing is installed and pipeFds stays at -1, so the destructor returns early.
    if (::pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) != 0)
        return;

    signalWriteFd = pipeFds[1];
    juce::LinuxEventLoop::registerFdCallback(pipeFds[0], [this](int) { drainPipe(); });

    struct sigaction action
    {
    };
    action.sa_handler = &TerminationSignalWatcher::handleSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the signal interrupted elsewhere resume instead of failing
    // with EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(watchedSignals); ++i)
        ::sigaction(watchedSignals[i], &action, &previousActions[i]);
}

TerminationSignalWatcher::~TerminationSignalWatcher()
{
    if (pipeFds[0] < 0)
        return;
    for (size_t i = 0; i < std::size(watchedSignals); ++i)
        ::sigaction(watchedSignals[i], &previousActions[i], nullptr);
    // Cleared before the pipe closes, so a signal arriving late writes nothing.
    signalWriteFd = -1;
    juce::LinuxEventLoop::unregisterFdCallback(pipeFds[0]);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
}

void TerminationSignalWatcher::handleSignal(int signalNumber)
{
    // write may change errno inside the interrupted code, so it is restored afterwards.
    const auto savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    if (signalWriteFd >= 0)
    {
        [[maybe_unused]] const auto written = ::write(signalWriteFd, &byte, 1);
    }
    errno = savedErrno;
}

void TerminationSignalWatcher::drainPipe()
{
    // One signal at a time: a call that opens a dialog runs a modal loop, in which
    // this dispatch comes again for the signals still in the pipe.
    unsigned char signalNumber = 0;
    // The non-blocking read returns -1 once the pipe is empty, which ends the loop.
    while (::read(pipeFds[0], &signalNumber, 1) == 1)
        onTerminate(signalNumber);
}

} // namespace application
