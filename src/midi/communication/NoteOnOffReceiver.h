#pragma once

#include "base/ListenerHolder.h"
#include "midi/communication/KeyboardGuideDisplayComponentListener.h"
#include "midi/communication/MidiNoteReceiveTask.h"

#include <array>
#include <atomic>
#include <juce_events/juce_events.h>

namespace midi
{

// Collects the synthesizer's note-ons and note-offs for the tuning editor's
// keyboard guide: the thread handling the port layer's events writes them into a ring of
// 512 events, the message thread applies them to the held tables and tells the
// listeners. Listens to the port layer from construction to destruction; the
// port layer drops it when the ports are closed.
class NoteOnOffReceiver : public MidiNoteReceiveTask,
                          public juce::AsyncUpdater,
                          private base::ListenerHolder<KeyboardGuideDisplayComponentListener>
{
public:
    static constexpr int ringSize = 512;
    static constexpr int numNotes = 128;
    static constexpr int numPitchClasses = 12;

    NoteOnOffReceiver();
    ~NoteOnOffReceiver() override;

    using base::ListenerHolder<KeyboardGuideDisplayComponentListener>::addListener;
    using base::ListenerHolder<KeyboardGuideDisplayComponentListener>::removeListener;

    // The octave the keyboard guide shows while a user scale is selected: its
    // notes 12 x octave to 12 x octave + 11 mark their pitch classes.
    void setGuideOctave(int octave) { guideOctave = octave; }

    // The tuning editor forgets held keys when its tab is shown or its octave changes.
    void clearNotes() { heldNotes.fill(false); }
    void clearPitchClasses() { heldPitchClasses.fill(false); }

    bool isNoteHeld(int note) const;
    bool isPitchClassHeld(int pitchClass) const;

    void handleAsyncUpdate() override;

protected:
    // No overflow check: more than 512 unread events overwrite the oldest.
    void onNoteEvent(uint16_t event) override;

private:
    void apply(uint16_t event);

    std::array<uint16_t, ringSize> ring{};
    std::atomic<uint16_t> writePosition{0};
    uint16_t readPosition = 0;
    std::array<bool, numNotes> heldNotes{};
    std::array<bool, numPitchClasses> heldPitchClasses{};
    int guideOctave = 0;
};

} // namespace midi
