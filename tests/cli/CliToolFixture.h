#pragma once

#include "TestSupport.h"
#include "cli/CommandLineTool.h"
#include "file/TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace test_support
{

// Runs selvarine-cli commands in this process on files in a temporary folder and keeps what
// they print. With its own data folder the tool's history lives in that folder too.
class CliToolFixture : public ::testing::Test
{
protected:
    explicit CliToolFixture(bool withOwnDataFolder = false) : ownDataFolder(withOwnDataFolder) {}

    void SetUp() override
    {
        resetSingletons();
        if (ownDataFolder)
            setenv("XDG_DATA_HOME", folder.get().getFullPathName().toRawUTF8(), 1);
    }
    void TearDown() override
    {
        if (ownDataFolder)
            unsetenv("XDG_DATA_HOME");
        resetSingletons();
    }

    int run(const juce::StringArray& args)
    {
        out.str({});
        err.str({});
        juce::StringArray all{"selvarine-cli"};
        all.addArray(args);
        return cli::CommandLineTool::run(all, out, err);
    }
    juce::String path(const juce::String& name) const { return folder.file(name).getFullPathName(); }
    juce::StringArray outLines() const { return juce::StringArray::fromLines(juce::String(out.str())); }

    TempFolder folder;
    std::ostringstream out, err;

private:
    const bool ownDataFolder;
};

} // namespace test_support
