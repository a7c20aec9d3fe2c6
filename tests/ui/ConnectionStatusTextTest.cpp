/*
 * Checks the connection text in three states: ports open and no answer (member code -1), a
 * synthesizer that answered (member code 0), and ports closed. The fixture opens one port name for
 * both input and output, so the same name appears twice.
 */
#include "ui/ConnectionStatusText.h"
#include "midi/DeviceProcessFixture.h"

namespace
{

using ConnectionStatusTextTest = test_support::DeviceProcessFixture;

TEST_F(ConnectionStatusTextTest, NamesThePortsInUseAndWhetherTheSynthesizerAnswered)
{
    auto* devices = midi::MidiDeviceManager::getInstance();
    const auto port = devices->getMidiInPortName();
    devices->setMemberCode(-1);
    EXPECT_EQ("MIDI IN \"" + port + "\" and MIDI OUT \"" + port + "\" are open; no selvarine has answered",
              ui::ConnectionStatusText::describe());
    devices->setMemberCode(0);
    EXPECT_EQ("selvarine on MIDI IN \"" + port + "\" and MIDI OUT \"" + port + "\"",
              ui::ConnectionStatusText::describe());
    devices->closePorts();
    EXPECT_EQ("No selvarine connected", ui::ConnectionStatusText::describe());
}

} // namespace
