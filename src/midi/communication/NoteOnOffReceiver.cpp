/*
 * Single-producer, single-consumer hand-off. onNoteEvent stores the event at writePosition,
 * publishes the new position with release, and schedules an async update. handleAsyncUpdate
 * acquires that position and applies every event up to it to the held tables, then tells the
 * listeners.
 */
#include "midi/communication/NoteOnOffReceiver.h"

#include "data/SelectedTuning.h"
#include "midi/device/MidiDeviceManager.h"

namespace midi
{

NoteOnOffReceiver::NoteOnOffReceiver()
{
    // Registered in the constructor, so onNoteEvent may run on the port layer's thread from here
    // on.
    MidiDeviceManager::getInstance()->getMidiPort().addListener(this);
}

NoteOnOffReceiver::~NoteOnOffReceiver()
{
    // getInstanceWithoutCreating avoids building a new manager during shut-down when it is already
    // gone; cancelPendingUpdate then drops a queued handleAsyncUpdate that would touch this
    // object.
    if (auto* devices = midi::MidiDeviceManager::getInstanceWithoutCreating())
        devices->getMidiPort().removeListener(this);
    cancelPendingUpdate();
}

bool NoteOnOffReceiver::isNoteHeld(int note) const
{
    return note >= 0 && note < numNotes && heldNotes[static_cast<size_t>(note)];
}

bool NoteOnOffReceiver::isPitchClassHeld(int pitchClass) const
{
    return pitchClass >= 0 && pitchClass < numPitchClasses &&
           heldPitchClasses[static_cast<size_t>(pitchClass)];
}

void NoteOnOffReceiver::onNoteEvent(uint16_t event)
{
    const auto position = writePosition.load(std::memory_order_relaxed);
    ring[position] = event;
    writePosition.store(static_cast<uint16_t>((position + 1) % ringSize), std::memory_order_release);
    triggerAsyncUpdate();
}

void NoteOnOffReceiver::handleAsyncUpdate()
{
    const auto end = writePosition.load(std::memory_order_acquire);
    while (readPosition != end)
    {
        apply(ring[readPosition]);
        readPosition = static_cast<uint16_t>((readPosition + 1) % ringSize);
    }
}

void NoteOnOffReceiver::apply(uint16_t event)
{
    const int note = event & 0x7F;
    // Example: 0x903C marks note 60 held and 0x803C releases it. With a scale selected and
    // guideOctave 5, only notes 60..71 change pitch classes.
    const bool held = (event & 0xF000) == noteOn;
    const auto guideStart = guideOctave * numPitchClasses;
    if (!data::SelectedTuning::current().isScale() ||
        (note >= guideStart && note < guideStart + numPitchClasses))
        heldPitchClasses[static_cast<size_t>(note % numPitchClasses)] = held;
    heldNotes[static_cast<size_t>(note)] = held;
    callListeners([note](KeyboardGuideDisplayComponentListener& listener)
                  { listener.keyboardGuideNoteChanged(note); });
}

} // namespace midi
