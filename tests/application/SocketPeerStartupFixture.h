/*
 * Starts a SocketSelvarinePeer on a fresh temporary socket path and points the socket environment
 * variable and both MIDI port preferences at it, with auto scan off so that only that path is
 * used. The derived fixture's flag sets AutoReceive, and the preset window is turned off before
 * the program starts.
 */
#pragma once

#include "MainWindowFixture.h"
#include "base/PreferencesData.h"
#include "midi/SocketSelvarinePeer.h"
#include "midi/communication/MidiCommunicationManager.h"

#include <cstdlib>
#include <memory>

namespace test_support
{

// A socket peer as the synthesizer, named in the port preferences, for tests that
// start the program; the derived fixture says whether the start receives.
class SocketPeerStartupFixture : public MainWindowFixture
{
protected:
    explicit SocketPeerStartupFixture(bool autoReceive) : autoReceive(autoReceive) {}

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // If the base setup skipped the test, no peer is made and no preferences are changed.
        if (IsSkipped())
            return;
        const auto path = juce::File::getSpecialLocation(juce::File::tempDirectory)
                              .getNonexistentChildFile("selvarine-peer", ".sock")
                              .getFullPathName();
        peer = std::make_unique<SocketSelvarinePeer>(path.toStdString());
        // The last argument 1 overwrites a value left by an earlier test.
        setenv("SELVARINE_MIDI_SOCKETS", path.toRawUTF8(), 1);
        auto* preferences = base::PreferencesData::getInstance();
        preferences->setBool("MidiPortAutoScan", false);
        preferences->setText("MidiInPort", path);
        preferences->setText("MidiOutPort", path);
        preferences->setBool("AutoReceive", autoReceive);
        preferences->setBool("ShowPresetWindow", false);
    }

    void TearDown() override
    {
        MainWindowFixture::TearDown();
        // Deletes the communication manager singleton so the next test builds a fresh one;
        // getInstanceWithoutCreating avoids creating one only to delete it.
        delete midi::MidiCommunicationManager::getInstanceWithoutCreating();
        peer.reset();
        unsetenv("SELVARINE_MIDI_SOCKETS");
    }

    std::unique_ptr<SocketSelvarinePeer> peer;

private:
    const bool autoReceive;
};

} // namespace test_support
