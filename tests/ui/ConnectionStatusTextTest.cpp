#include "ui/ConnectionStatusText.h"
#include "midi/DeviceProcessFixture.h"

namespace
{

using ConnectionStatusTextTest = test_support::DeviceProcessFixture;

TEST_F(ConnectionStatusTextTest, NamesThePortsInUseAndWhetherTheSynthesizerAnswered)
{
    auto* devices = midi::MidiDeviceManager::getInstance();
    const auto port = devices->GetMidiInPortName();
    devices->SetMemberCode(-1);
    EXPECT_EQ("MIDI IN \"" + port + "\" and MIDI OUT \"" + port + "\" are open; no selvarine has answered",
              x58147_ui::ConnectionStatusText::describe());
    devices->SetMemberCode(0);
    EXPECT_EQ("selvarine on MIDI IN \"" + port + "\" and MIDI OUT \"" + port + "\"",
              x58147_ui::ConnectionStatusText::describe());
    devices->ClosePorts();
    EXPECT_EQ("No selvarine connected", x58147_ui::ConnectionStatusText::describe());
}

} // namespace
