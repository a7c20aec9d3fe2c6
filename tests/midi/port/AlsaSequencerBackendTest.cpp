#include "midi/port/AlsaSequencerBackend.h"

#include "midi/port/MidiInputPort.h"
#include "midi/port/MidiServiceEventQueue.h"
#include "midi/port/SysExBuffer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace
{

// The framework hands a System Exclusive message over whole: one longer than the
// port layer assembles from a byte stream is not copied into the input buffers.
TEST(AlsaSequencerBackend, PassesOnSystemExclusiveUpToTheLengthThePortLayerAssembles)
{
    for (const auto length : {size_t(16), midi::SysExBuffer::maximumSize, midi::SysExBuffer::maximumSize + 1})
    {
        midi::MidiServiceEventQueue queue;
        std::vector<uint8_t> storage(4096);
        midi::MidiBufferHeader header;
        header.data = storage.data();
        header.bufferLength = static_cast<int>(storage.size());
        {
            midi::MidiInputPort port(queue);
            ASSERT_EQ(midi::midiNoError, port.prepareHeader(header));
            ASSERT_EQ(midi::midiNoError, port.addBuffer(header));
            ASSERT_EQ(midi::midiNoError, port.start());

            std::vector<uint8_t> message(length, 0x11);
            message.front() = 0xf0;
            message.back() = 0xf7;
            midi::AlsaSequencerBackend::passOn(
                juce::MidiMessage::createSysExMessage(message.data() + 1, static_cast<int>(length) - 2),
                port);
            port.reset();
        }
        // The buffer comes back once, filled or emptied by the reset.
        queue.take();
        EXPECT_EQ(length <= midi::SysExBuffer::maximumSize ? std::min<int>(static_cast<int>(length), 4096)
                                                           : 0,
                  header.bytesRecorded)
            << length;
    }
}

} // namespace
