/*
 * Checks how DeviceInquiry judges an inquiry reply: which replies it accepts, what channel and
 * member code it records, and that a program request follows only on success. A local
 * MidiCommunicationProcess runs the inquiry and then, on result 0, one request on the learnt
 * channel. The peer's received messages therefore show both steps.
 */
#include "midi/protocol/DeviceInquiry.h"
#include "midi/DeviceProcessFixture.h"
#include "midi/protocol/ProgramDataReceiver.h"

using test_support::SocketSelvarinePeer;
using Message = SocketSelvarinePeer::Message;

namespace
{

class DeviceInquiryTest : public test_support::DeviceProcessFixture
{
protected:
    // Answers the inquiry with the given reply instead of the peer's own.
    void replyToInquiryWith(Message reply)
    {
        // Only messages with 0x7E in byte 1, the inquiry, get the given reply; every other request
        // keeps the peer's own answer.
        peer->setScript([reply](const Message& m, int, std::vector<Message> answer)
                        { return m[1] == 0x7E ? std::vector<Message>{reply} : answer; });
    }

    // Runs the inquiry and, when it succeeds, one program request on the learnt channel.
    int inquireThenRequest(int& channel)
    {
        // Keeps the learnt channel in a member so it outlasts run and can be read back.
        struct Process : midi::MidiCommunicationProcess
        {
            int execute() override
            {
                midi::DeviceInquiry inquiry;
                const auto result = inquiry.inquire();
                // Read even on failure, so the cases can check that a refused reply leaves channel
                // 0.
                learnt = inquiry.getChannel();
                if (result == 0)
                    midi::ProgramDataReceiver(learnt).receive(1);
                return result;
            }
            juce::String getTitle() const override { return {}; }
            bool isCancelable() const override { return false; }
            int learnt = -1;
        } process;
        const auto result = run(process);
        channel = process.learnt;
        return result;
    }
};

} // namespace

TEST_F(DeviceInquiryTest, ChecksMakerFamilyAndMemberOfTheReply)
{
    struct Case
    {
        const char* name;
        Message reply;
        int result;
        int channel;
        int memberCode;
    };
    // Members 0 and 8 are accepted and set the channel. A wrong maker, member or family gives 4,
    // while a reply one byte shorter or longer than 15 gives 3, the timeout result.
    const Case cases[] = {
        {"member 0", peer->inquiryReply(0x42, 0, 0), 0, 0, 0},
        {"member 8 on channel 3", peer->inquiryReply(0x42, 8, 3), 0, 3, 8},
        {"another maker", peer->inquiryReply(0x41, 0, 0), 4, 0, -1},
        {"another member", peer->inquiryReply(0x42, 5, 0), 4, 0, -1},
        {"another family", {0xF0, 0x7E, 0, 0x06, 0x02, 0x42, 0x2D, 0x01, 0, 0, 1, 2, 3, 0, 0xF7}, 4, 0, -1},
        {"reply of 14 bytes", {0xF0, 0x7E, 0, 0x06, 0x02, 0x42, 0x2C, 0x01, 0, 0, 1, 2, 3, 0xF7}, 3, 0, -1},
        {"reply of 16 bytes",
         {0xF0, 0x7E, 0, 0x06, 0x02, 0x42, 0x2C, 0x01, 0, 0, 1, 2, 3, 0, 0, 0xF7},
         3,
         0,
         -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Reset so that a refused case must leave -1 rather than keep the previous case's code.
        midi::MidiDeviceManager::getInstance()->setMemberCode(-1);
        peer->clearReceived();
        replyToInquiryWith(c.reply);
        int channel = -1;
        EXPECT_EQ(inquireThenRequest(channel), c.result);
        EXPECT_EQ(channel, c.channel);
        EXPECT_EQ(midi::MidiDeviceManager::getInstance()->getMemberCode(), c.memberCode);
        const auto received = peer->received();
        // A refused reply leaves only the inquiry received; on success the program request is the
        // second message.
        ASSERT_EQ(received.size(), c.result == 0 ? 2u : 1u);
        if (c.result == 0)
        {
            // Byte 2 of the request carries the learnt channel in its low nibble, e.g. 0x33 for
            // channel 3.
            EXPECT_EQ(received[1][2], 0x30 | c.channel);
        }
    }
}
