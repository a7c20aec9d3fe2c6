#pragma once

#include "cli/CommandLineTool.h"
#include "midi/DeviceProcessFixture.h"

#include <sstream>

namespace test_support
{

// Runs selvarine-cli commands in this process against the socket peer (or, with
// toPeer false, the ports a scan finds); each command finds its own ports, as a
// fresh selvarine-cli would.
class CliCommandFixture : public DeviceProcessFixture
{
protected:
    void SetUp() override
    {
        DeviceProcessFixture::SetUp();
        resetDeviceManager();
    }

    int cli(juce::StringArray arguments, bool toPeer = true)
    {
        arguments.insert(0, "selvarine-cli");
        if (toPeer)
            arguments.addArray({"--in", juce::String(peer->path()), "--out", juce::String(peer->path())});
        out.str({});
        err.str({});
        const auto result = cli::CommandLineTool::run(arguments, out, err);
        resetDeviceManager();
        return result;
    }

    std::ostringstream out, err;
};

} // namespace test_support
