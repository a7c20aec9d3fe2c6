#include "midi/port/AlsaSequencerBackend.h"

#include "midi/port/MidiInputPort.h"
#include "midi/port/MidiServiceEventQueue.h"

#include <alsa/asoundlib.h>
#include <gtest/gtest.h>
#include <vector>

namespace
{

constexpr int sourceClient = 24;
constexpr int sourcePort = 0;

// An input port with one buffer of the port layer's size.
struct InputFixture
{
    InputFixture()
    {
        header.data = storage.data();
        header.bufferLength = static_cast<int>(storage.size());
        port.prepareHeader(header);
        port.addBuffer(header);
        port.start();
    }

    midi::MidiServiceEventQueue queue;
    std::vector<uint8_t> storage = std::vector<uint8_t>(2048);
    midi::MidiBufferHeader header;
    midi::MidiInputPort port{queue};
};

// A System Exclusive message that never ends arrives from the sequencer in pieces: each
// piece reaches the port layer as it comes, where the length limit sees every byte, and
// nothing is gathered in between.
TEST(AlsaSequencerBackend, HandsEachPieceOfSystemExclusiveOnAtOnce)
{
    InputFixture input;
    std::vector<uint8_t> piece(256, 0x11);
    piece.front() = 0xF0;
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    snd_seq_ev_set_sysex(&event, static_cast<unsigned int>(piece.size()), piece.data());

    EXPECT_TRUE(midi::AlsaSequencerBackend::passOn(event, input.port, sourceClient, sourcePort));

    const auto arrived = input.queue.take();
    EXPECT_EQ(midi::MidiServiceEvent::Kind::inputLongData, arrived.kind);
    ASSERT_EQ(256, input.header.bytesRecorded);
    EXPECT_EQ(0xF0, input.storage[0]);
    EXPECT_EQ(0x11, input.storage[255]);
}

TEST(AlsaSequencerBackend, ShortMessagesArriveAsTheirBytes)
{
    InputFixture input;
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    snd_seq_ev_set_noteon(&event, 3, 60, 100);
    midi::AlsaSequencerBackend::passOn(event, input.port, sourceClient, sourcePort);
    snd_seq_ev_set_pitchbend(&event, 1, -8192);
    midi::AlsaSequencerBackend::passOn(event, input.port, sourceClient, sourcePort);

    EXPECT_EQ(0x93u | 60u << 8 | 100u << 16, input.queue.take().shortMessage);
    EXPECT_EQ(0xE1u, input.queue.take().shortMessage);
}

// The sequencer announces every client and port that goes; only the source's own end counts.
TEST(AlsaSequencerBackend, TheSourcesExitAnnouncementEndsTheInput)
{
    struct Case
    {
        int type;
        int client;
        int port;
        bool stillThere;
    };
    for (const auto& c : {Case{SND_SEQ_EVENT_PORT_EXIT, sourceClient, sourcePort, false},
                          Case{SND_SEQ_EVENT_CLIENT_EXIT, sourceClient, 0, false},
                          Case{SND_SEQ_EVENT_PORT_EXIT, sourceClient, sourcePort + 1, true},
                          Case{SND_SEQ_EVENT_CLIENT_EXIT, sourceClient + 1, 0, true},
                          Case{SND_SEQ_EVENT_PORT_START, sourceClient, sourcePort, true}})
    {
        InputFixture input;
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        event.type = static_cast<snd_seq_event_type_t>(c.type);
        event.data.addr.client = static_cast<unsigned char>(c.client);
        event.data.addr.port = static_cast<unsigned char>(c.port);
        EXPECT_EQ(c.stillThere,
                  midi::AlsaSequencerBackend::passOn(event, input.port, sourceClient, sourcePort))
            << c.type << " " << c.client << ":" << c.port;
    }
}

} // namespace
