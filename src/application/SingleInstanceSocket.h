#pragma once

#include <functional>
#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>
#include <map>
#include <sys/types.h>

namespace application
{

// One running instance per user. The first start listens on a Unix-domain
// socket in the user's own folder; a later start connects, sends its command
// line (UTF-8, ended by shutting its side of the connection) and waits for the
// one byte with which the running instance says it has queued it. Only
// processes of the same user are heard. A socket left behind by a crashed run
// refuses connections, so it is replaced. Few connections are held at once, each
// for a limited time, so a peer that connects and stays silent wears nothing down.
class SingleInstanceSocket : private juce::AsyncUpdater, private juce::Timer
{
public:
    enum class Outcome
    {
        listening,  // this is the first instance
        handedOver, // a running instance took the command line
        unavailable // no socket could be used, or no instance acknowledged the command line; run on alone
    };

    static constexpr char acknowledgement = 0x06;
    // A connection beyond these is closed at once.
    static constexpr size_t maximumConnections = 16;

    // The callback runs on the message thread, once per received command line. A later
    // start that has no acknowledgement within the timeout runs alone; a connection that
    // has not sent its whole command line within the idle timeout is closed.
    SingleInstanceSocket(juce::File socketFile, std::function<void(const juce::String&)> onCommandLine,
                         int acknowledgementTimeoutMilliseconds = 2000, int idleTimeoutMilliseconds = 5000);
    ~SingleInstanceSocket() override;

    SingleInstanceSocket(const SingleInstanceSocket&) = delete;
    SingleInstanceSocket& operator=(const SingleInstanceSocket&) = delete;

    Outcome claimOrHandOver(const juce::String& commandLine);

private:
    enum class HandOver
    {
        sent,
        noListener,
        failed
    };

    HandOver handOver(const juce::String& commandLine) const;
    bool listen();
    void acceptConnections();
    void readFrom(int fd);
    void closeConnection(int fd);
    void handleAsyncUpdate() override;
    void timerCallback() override;

    struct Connection
    {
        juce::MemoryBlock bytes;
        juce::uint32 opened = 0;
    };

    juce::File socketFile;
    std::function<void(const juce::String&)> onCommandLine;
    int acknowledgementTimeout;
    int idleTimeout;
    int listenFd = -1;
    // The socket file this instance made, so that it removes only that one.
    dev_t socketDevice = 0;
    ino_t socketInode = 0;
    // Accepting pauses while the process has no descriptor to spare.
    bool acceptingPaused = false;
    std::map<int, Connection> connections;
    juce::StringArray received;
};

} // namespace application
