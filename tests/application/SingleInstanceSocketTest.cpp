/*
 * Tests a single-instance guard that listens on a Unix socket in the application folder. The first
 * claimOrHandOver that finds no live listener returns listening. A later call sends its command
 * line and returns handedOver once the listener answers, or unavailable when no answer comes in
 * time. Every guard the fixture builds passes each received line to a callback that appends it to
 * `received`, so tests pump the message loop until that list fills. Raw sockets that the test
 * binds or connects itself play the part of hung, crashed or silent peers.
 */
#include "application/SingleInstanceSocket.h"
#include "TemporaryApplicationFolder.h"
#include "application/CommandLineArguments.h"

#include <algorithm>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using application::SingleInstanceSocket;

namespace
{

class SingleInstanceSocketTest : public ::testing::Test
{
protected:
    // TemporaryApplicationFolder redirects HOME to a fresh folder, so each test starts with no
    // socket file at this path.
    juce::File socketFile() const { return temporary.folder().getChildFile("Instance.socket"); }

    // Both timeouts go straight to the constructor; tests shorten them (200 for a listener that
    // never accepts, 1000 idle) so that waits stay short.
    std::unique_ptr<SingleInstanceSocket> makeSocket(int acknowledgementTimeout = 2000,
                                                     int idleTimeout = 5000)
    {
        return std::make_unique<SingleInstanceSocket>(
            socketFile(), [this](const juce::String& commandLine) { received.add(commandLine); },
            acknowledgementTimeout, idleTimeout);
    }

    // A client that connects and then sends nothing.
    int connectSilently() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // copyToUTF8 writes at most sizeof(sun_path) bytes including the terminator, so the
        // temporary path has to fit there or connect would use a cut-off path.
        socketFile().getFullPathName().copyToUTF8(address.sun_path, sizeof(address.sun_path));
        EXPECT_EQ(0, ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)));
        return fd;
    }

    // A later start, as another process: it waits for the answer while this thread runs the first.
    SingleInstanceSocket::Outcome startAnother(const juce::String& commandLine)
    {
        auto later = makeSocket();
        // The lambda captures `later` and `commandLine` by reference, which holds because
        // outcome.get() below waits for the thread before either goes out of scope.
        auto outcome = std::async(std::launch::async, [&] { return later->claimOrHandOver(commandLine); });
        // Pumping lets the first socket accept, read and answer on this thread; if the 10000 limit
        // passes first, get() still waits for the thread.
        test_support::pumpUntil(
            [&] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000);
        return outcome.get();
    }

    // A socket at the instance's place that is bound by this test itself.
    int bindRawSocket()
    {
        // Binding creates the socket file; the caller decides whether to listen without accepting
        // (a hung instance) or to close at once (a file left by a crashed run).
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socketFile().getFullPathName().copyToUTF8(address.sun_path, sizeof(address.sun_path));
        EXPECT_EQ(0, ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)));
        return fd;
    }

    // Its destructor deletes the folder after the test body's own sockets, which are locals of the
    // body, are already gone.
    test_support::TemporaryApplicationFolder temporary;
    // Filled in arrival order by every socket the fixture makes; tests compare entries by index.
    juce::StringArray received;
};

TEST_F(SingleInstanceSocketTest, LaterStartsHandTheirCommandLinesToTheFirst)
{
    auto first = makeSocket();
    // The listener's own command line is never delivered to itself, which is why `received` ends
    // at exactly 3 below.
    ASSERT_EQ(SingleInstanceSocket::Outcome::listening, first->claimOrHandOver("ignored"));

    struct stat status
    {
    };
    ASSERT_EQ(0, ::stat(socketFile().getFullPathName().toRawUTF8(), &status));
    // Socket file 0600 inside a 0700 folder: only the owner can reach the socket.
    EXPECT_EQ(0600u, status.st_mode & 0777u);
    ASSERT_EQ(0, ::stat(temporary.folder().getFullPathName().toRawUTF8(), &status));
    EXPECT_EQ(0700u, status.st_mode & 0777u);

    // Each piece is 22 bytes with quotes, a space and a two-byte character, so 2000 of them give a
    // 44,000-byte line that has to arrive whole.
    const juce::String longLine = juce::String::repeatedString("\"/tmp/a b/\xc3\xa9.slvrlib\" ", 2000);
    for (const auto& commandLine : {juce::String("/tmp/My.slvrlib"), juce::String(), longLine})
        EXPECT_EQ(SingleInstanceSocket::Outcome::handedOver, startAnother(commandLine));

    // Order holds because each startAnother waits for its acknowledgement before the next one
    // begins.
    ASSERT_TRUE(test_support::pumpUntil([this] { return received.size() == 3; }));
    EXPECT_EQ("/tmp/My.slvrlib", received[0]);
    EXPECT_EQ("", received[1]);
    EXPECT_EQ(longLine, received[2]);
}

TEST_F(SingleInstanceSocketTest, NamesWithSpacesAndDoubleQuotesArriveWhole)
{
    auto first = makeSocket();
    ASSERT_EQ(SingleInstanceSocket::Outcome::listening, first->claimOrHandOver({}));
    // A lone quote, backslashes before quotes and an empty argument all have to survive join
    // followed by split.
    const juce::StringArray arguments{"-NS", "x",  "/tmp/My \"best\" Songs.slvrlib", "a\\\"b\\", "\"",
                                      "",    "end"};
    EXPECT_EQ(SingleInstanceSocket::Outcome::handedOver,
              startAnother(application::CommandLineArguments::join(arguments)));
    ASSERT_TRUE(test_support::pumpUntil([this] { return received.size() == 1; }));
    EXPECT_EQ(arguments, application::CommandLineArguments::split(received[0])) << received[0];
}

TEST_F(SingleInstanceSocketTest, InstanceThatNeverAnswersLeavesTheLaterStartOnItsOwn)
{
    // Listens but never accepts, like a hung instance.
    const int fd = bindRawSocket();
    // connect succeeds into the backlog of 8, but nothing accepts or answers, so the handover
    // gives up after its 200 acknowledgement timeout.
    ASSERT_EQ(0, ::listen(fd, 8));
    EXPECT_EQ(SingleInstanceSocket::Outcome::unavailable, makeSocket(200)->claimOrHandOver("/tmp/a.slvrlib"));
    // Giving up leaves the live listener's socket file in place.
    EXPECT_TRUE(socketFile().exists());
    ::close(fd);
}

TEST_F(SingleInstanceSocketTest, ReceivedBytesAreDecodedStrictlyAndAnswered)
{
    auto first = makeSocket();
    ASSERT_EQ(SingleInstanceSocket::Outcome::listening, first->claimOrHandOver({}));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketFile().getFullPathName().copyToUTF8(address.sun_path, sizeof(address.sun_path));
    // A raw client lets the test send bytes that are not valid UTF-8.
    ASSERT_EQ(0, ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)));
    // A line that ends inside a two-byte character.
    ASSERT_EQ(3, ::send(fd, "a\xc3\xc3", 3, 0));
    ::shutdown(fd, SHUT_WR);
    // shutdown(SHUT_WR) marks the end of the line, so the instance delivers it only after reading
    // end of stream.
    ASSERT_TRUE(test_support::pumpUntil([this] { return received.size() == 1; }));
    char answer = 0;
    // The one-byte answer comes even for a line that did not decode cleanly.
    EXPECT_EQ(1, ::recv(fd, &answer, 1, 0));
    EXPECT_EQ(SingleInstanceSocket::acknowledgement, answer);
    ::close(fd);
    // Each of the two incomplete 0xC3 lead bytes becomes its own U+FFFD, after the "a".
    EXPECT_EQ(juce::String::fromUTF8("a\xef\xbf\xbd\xef\xbf\xbd"), received[0]);
}

TEST_F(SingleInstanceSocketTest, SocketLeftByACrashedRunIsReplaced)
{
    ::close(bindRawSocket());
    // The file stays after close with nothing listening, as a crashed run would leave it.
    ASSERT_TRUE(socketFile().exists());

    auto first = makeSocket();
    // A connect to the abandoned file is refused, so the first start replaces it and listens.
    EXPECT_EQ(SingleInstanceSocket::Outcome::listening, first->claimOrHandOver({}));
    EXPECT_EQ(SingleInstanceSocket::Outcome::handedOver, startAnother("second"));
    ASSERT_TRUE(test_support::pumpUntil([this] { return received.size() == 1; }));
    EXPECT_EQ("second", received[0]);
}

TEST_F(SingleInstanceSocketTest, ClosingTheFirstRemovesTheSocket)
{
    // The temporary guard is destroyed at the end of this statement, so its socket is already
    // closed and removed before the check.
    makeSocket()->claimOrHandOver({});
    EXPECT_FALSE(socketFile().exists());
    EXPECT_EQ(SingleInstanceSocket::Outcome::listening, makeSocket()->claimOrHandOver({}));
}

// Whether the instance has closed its end: a read then ends at once.
bool closedByInstance(int fd)
{
    char byte = 0;
    // MSG_DONTWAIT makes an idle open connection return -1 at once; only a closed peer gives 0.
    return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

TEST_F(SingleInstanceSocketTest, SilentConnectionsAreCappedAndTimedOut)
{
    // An idle timeout of 1000 lets the silent connections be dropped well within the 3000 wait
    // below.
    auto first = makeSocket(2000, 1000);
    ASSERT_EQ(SingleInstanceSocket::Outcome::listening, first->claimOrHandOver({}));

    // Each is accepted before the next, so the listening queue never fills.
    std::vector<int> silent;
    // pumpMessages(10) gives the instance time to accept each connection before the next connect.
    for (size_t i = 0; i < SingleInstanceSocket::maximumConnections; ++i)
    {
        silent.push_back(connectSilently());
        test_support::pumpMessages(10);
    }
    const int oneTooMany = connectSilently();
    // The connection above maximumConnections is closed at once, while the earlier ones stay open.
    EXPECT_TRUE(test_support::pumpUntil([&] { return closedByInstance(oneTooMany); }, 2000));
    EXPECT_FALSE(closedByInstance(silent.front()));

    EXPECT_TRUE(test_support::pumpUntil(
        [&] { return std::all_of(silent.begin(), silent.end(), closedByInstance); }, 3000));
    // With the silent ones gone, a later start is heard again.
    EXPECT_EQ(SingleInstanceSocket::Outcome::handedOver, startAnother("after"));
    for (const auto fd : silent)
        ::close(fd);
    ::close(oneTooMany);
}

TEST_F(SingleInstanceSocketTest, ClosingLeavesASocketThatAnotherInstancePutInItsPlace)
{
    auto first = makeSocket();
    ASSERT_EQ(SingleInstanceSocket::Outcome::listening, first->claimOrHandOver({}));
    // Another instance took the socket for a crashed run's and replaced it.
    ASSERT_EQ(0, ::unlink(socketFile().getFullPathName().toRawUTF8()));
    const int other = bindRawSocket();
    // Destroying the first guard must not unlink a socket file it did not create.
    first.reset();
    EXPECT_TRUE(socketFile().exists());
    ::close(other);
}

} // namespace
