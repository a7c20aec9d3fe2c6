#include "application/TerminationSignalWatcher.h"

#include <cerrno>
#include <fcntl.h>
#include <juce_events/juce_events.h>
#include <unistd.h>

namespace application
{

TerminationSignalWatcher::TerminationSignalWatcher(std::function<void()> callback)
    : onTerminate(std::move(callback))
{
    if (::pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) != 0)
        return;

    signalWriteFd = pipeFds[1];
    juce::LinuxEventLoop::registerFdCallback(pipeFds[0], [this](int) { drainPipe(); });

    struct sigaction action
    {
    };
    action.sa_handler = &TerminationSignalWatcher::handleSignal;
    sigemptyset(&action.sa_mask);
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
    signalWriteFd = -1;
    juce::LinuxEventLoop::unregisterFdCallback(pipeFds[0]);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
}

void TerminationSignalWatcher::handleSignal(int)
{
    const auto savedErrno = errno;
    const char byte = 1;
    if (signalWriteFd >= 0)
    {
        [[maybe_unused]] const auto written = ::write(signalWriteFd, &byte, 1);
    }
    errno = savedErrno;
}

void TerminationSignalWatcher::drainPipe()
{
    char buffer[64];
    bool signalled = false;
    while (::read(pipeFds[0], buffer, sizeof(buffer)) > 0)
        signalled = true;
    if (signalled)
        onTerminate();
}

} // namespace application
