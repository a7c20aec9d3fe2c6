#include "application/SingleInstanceSocket.h"
#include "TemporaryApplicationFolder.h"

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
    juce::File socketFile() const { return temporary.folder().getChildFile("Instance.socket"); }

    std::unique_ptr<SingleInstanceSocket> makeSocket()
    {
        return std::make_unique<SingleInstanceSocket>(socketFile(), [this](const juce::String& commandLine)
                                                      { received.add(commandLine); });
    }

    test_support::TemporaryApplicationFolder temporary;
    juce::StringArray received;
};

TEST_F(SingleInstanceSocketTest, LaterStartsHandTheirCommandLinesToTheFirst)
{
    auto first = makeSocket();
    ASSERT_EQ(SingleInstanceSocket::Outcome::listening, first->claimOrHandOver("ignored"));

    struct stat status
    {
    };
    ASSERT_EQ(0, ::stat(socketFile().getFullPathName().toRawUTF8(), &status));
    EXPECT_EQ(0600u, status.st_mode & 0777u);

    const juce::String longLine = juce::String::repeatedString("\"/tmp/a b/\xc3\xa9.slvrlib\" ", 2000);
    for (const auto& commandLine : {juce::String("/tmp/My.slvrlib"), juce::String(), longLine})
        EXPECT_EQ(SingleInstanceSocket::Outcome::handedOver, makeSocket()->claimOrHandOver(commandLine));

    ASSERT_TRUE(test_support::pumpUntil([this] { return received.size() == 3; }));
    EXPECT_EQ("/tmp/My.slvrlib", received[0]);
    EXPECT_EQ("", received[1]);
    EXPECT_EQ(longLine, received[2]);
}

TEST_F(SingleInstanceSocketTest, SocketLeftByACrashedRunIsReplaced)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketFile().getFullPathName().copyToUTF8(address.sun_path, sizeof(address.sun_path));
    ASSERT_EQ(0, ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)));
    ::close(fd);
    ASSERT_TRUE(socketFile().exists());

    auto first = makeSocket();
    EXPECT_EQ(SingleInstanceSocket::Outcome::listening, first->claimOrHandOver({}));
    EXPECT_EQ(SingleInstanceSocket::Outcome::handedOver, makeSocket()->claimOrHandOver("second"));
    ASSERT_TRUE(test_support::pumpUntil([this] { return received.size() == 1; }));
    EXPECT_EQ("second", received[0]);
}

TEST_F(SingleInstanceSocketTest, ClosingTheFirstRemovesTheSocket)
{
    makeSocket()->claimOrHandOver({});
    EXPECT_FALSE(socketFile().exists());
    EXPECT_EQ(SingleInstanceSocket::Outcome::listening, makeSocket()->claimOrHandOver({}));
}

} // namespace
