/*
 * Checks that the note receiver tracks held notes and pitch classes from raw MIDI bytes, and that
 * it tells a keyboard-guide listener of every change. Each test feeds short messages through
 * receive(), which hands them to the receiver as if they came from the device manager's port. It
 * then pumps the message loop before checking, because the flags and the listener calls are only
 * seen after that. The selected user tuning is set first, since with tuning 8 and a guide octave
 * the pitch-class flags depend on the octave.
 */
#include "midi/communication/NoteOnOffReceiver.h"
#include "TestSupport.h"
#include "data/TuningEditStatus.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/port/MidiPortMessage.h"

#include <gtest/gtest.h>

using midi::NoteOnOffReceiver;

namespace
{

// Records every note the receiver announces, in order, so a test can check both the latest note
// and how many changes were reported.
struct HeardNotes : midi::KeyboardGuideDisplayComponentListener
{
    void keyboardGuideNoteChanged(int note) override { notes.push_back(note); }
    std::vector<int> notes;
};

class NoteOnOffReceiverTest : public ::testing::Test
{
protected:
    // heard is declared after receiver, so it is destroyed first; removing it in the destructor
    // body keeps the receiver from holding it once it is gone.
    NoteOnOffReceiverTest() { receiver.addListener(&heard); }
    ~NoteOnOffReceiverTest() override { receiver.removeListener(&heard); }

    void receive(std::vector<uint8_t> bytes)
    {
        receiver.onShortMessage(midi::MidiDeviceManager::getInstance()->getMidiPort(),
                                midi::MidiPortMessage(bytes.data(), static_cast<uint32_t>(bytes.size())));
    }

    NoteOnOffReceiver receiver;
    HeardNotes heard;
};

TEST_F(NoteOnOffReceiverTest, NoteOnsSetAndNoteOffsClearTheHeldFlagsOnAnyChannel)
{
    data::TuningEditStatus::getInstance()->setSelectedUserTuning(2);
    struct Case
    {
        std::vector<uint8_t> message;
        int note;
        bool held;
    };
    // The cases run in order and build on each other. 0x9F (channel 16) with velocity 0 releases
    // note 61 held by 0x90 (channel 1), and 0x83 releases 70 held by 0x93, so held flags are not
    // kept per channel.
    const Case cases[] = {
        {{0x90, 61, 100}, 61, true},
        {{0x9F, 61, 0}, 61, false}, // velocity 0 is a note-off
        {{0x93, 70, 1}, 70, true},
        {{0x83, 70, 64}, 70, false},
    };
    for (const auto& c : cases)
    {
        receive(c.message);
        test_support::pumpMessages();
        EXPECT_EQ(c.held, receiver.isNoteHeld(c.note)) << c.note;
        // 61 % 12 = 1 and 70 % 12 = 10, so each note also checks a different pitch-class flag.
        EXPECT_EQ(c.held, receiver.isPitchClassHeld(c.note % 12)) << c.note;
        EXPECT_EQ(c.note, heard.notes.back());
    }
    // Four messages give four announcements: releases are reported just like presses.
    EXPECT_EQ(4u, heard.notes.size());
}

TEST_F(NoteOnOffReceiverTest, WithAUserScaleOnlyTheGuideOctaveMarksPitchClasses)
{
    data::TuningEditStatus::getInstance()->setSelectedUserTuning(8);
    receiver.setGuideOctave(5);
    receive({0x90, 50, 100});
    receive({0x90, 64, 100});
    // Control change 64 (sustain) on channel 1; the list staying {50, 64} shows it announces no
    // note.
    receive({0xB0, 64, 127});
    test_support::pumpMessages();

    EXPECT_TRUE(receiver.isNoteHeld(50));
    // Every note is tracked as held; only the pitch-class flag depends on the guide octave, so 50
    // marks none here while 64 does.
    EXPECT_FALSE(receiver.isPitchClassHeld(50 % 12));
    EXPECT_TRUE(receiver.isNoteHeld(64));
    EXPECT_TRUE(receiver.isPitchClassHeld(64 % 12));
    EXPECT_EQ((std::vector<int>{50, 64}), heard.notes);
}

} // namespace
