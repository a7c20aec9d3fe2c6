/*
 * Gives every listener callback an empty default body, so a listener overrides only the
 * notifications it needs.
 */
#include "midi/port/MidiPortListener.h"

namespace midi
{

void MidiPortListener::onShortMessage(MidiPort&, const MidiPortMessage&) {}

void MidiPortListener::onSysExMessage(MidiPort&, const MidiPortMessage&) {}

void MidiPortListener::onSysExData(MidiPort&, int, const uint8_t*) {}

void MidiPortListener::onLongMessageSent(MidiPort&, int) {}

void MidiPortListener::onIdle() {}

} // namespace midi
