/*
 * Gives each listener callback an empty body, so a listener overrides only the events it needs.
 */
#include "midi/port/CQJEMidiListener.h"

void CQJEMidiListener::OnShortMessage(CQJEMidi&, const CQJEMidiMessage&) {}

void CQJEMidiListener::OnSysExMessage(CQJEMidi&, const CQJEMidiMessage&) {}

void CQJEMidiListener::OnSysExData(CQJEMidi&, int, const uint8_t*) {}

void CQJEMidiListener::OnLongMessageSent(CQJEMidi&, int) {}

void CQJEMidiListener::OnIdle() {}
