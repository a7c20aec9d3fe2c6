#pragma once

#include <functional>
#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>
#include <map>

namespace application
{

// One running instance per user. The first start listens on a Unix-domain
// socket in the user's own folder; a later start connects, sends its command
// line (UTF-8, ended by shutting its side of the connection) and waits for the
// one byte with which the running instance says it has queued it. Only
// processes of the same user are heard. A socket left behind by a crashed run
// refuses connections, so it is replaced.
class SingleInstanceSocket : private juce::AsyncUpdater
{
public:
    enum class Outcome
    {
        listening,  // this is the first instance
        handedOver, // a running instance took the command line
        unavailable // no socket could be used, or no instance acknowledged the command line; run on alone
    };

    static constexpr char acknowledgement = 0x06;

    // The callback runs on the message thread, once per received command line. A later
    // start that has no acknowledgement within the timeout runs alone.
    SingleInstanceSocket(juce::File socketFile, std::function<void(const juce::String&)> onCommandLine,
                         int acknowledgementTimeoutMilliseconds = 2000);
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

    juce::File socketFile;
    std::function<void(const juce::String&)> onCommandLine;
    int acknowledgementTimeout;
    int listenFd = -1;
    std::map<int, juce::MemoryBlock> connections;
    juce::StringArray received;
};

} // namespace application
