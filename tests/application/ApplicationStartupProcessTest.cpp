/*
 * Tests the startup sequence of ApplicationStartupProcess through MainWindowFixture. start() shows
 * the main window at once, and completion follows through the message loop, either directly when
 * the automatic MIDI port scan is off or only after the scan ends. Further tests check that each
 * start installs exactly one factory preset with its stored information and varied programs, and
 * that a library named on the command line is opened and the start marked as opened from a file.
 */
#include "application/ApplicationStartupProcess.h"
#include "MainWindowFixture.h"
#include "base/PreferencesData.h"
#include "data/DataCenter.h"
#include "data/ProgramParameterDescriptor.h"
#include "editing/LastSavedFileStatus.h"
#include "file/LibraryFileWriter.h"
#include "file/PresetFileManager.h"
#include "file/TempFolder.h"
#include "midi/virtual/VirtualSynthBackend.h"
#include "ui/MainWindowManager.h"

#include <gtest/gtest.h>

#include <set>

using application::ApplicationStartupProcess;
using base::PreferencesData;

namespace
{

using ApplicationStartupProcessTest = test_support::MainWindowFixture;

// With auto scan off, start() returns with the window shown and completion still pending; pumping
// the loop brings completion, and no scan ever finishes.
TEST_F(ApplicationStartupProcessTest, WithoutAutoScanTheFinalStepFollowsAtOnce)
{
    PreferencesData::getInstance()->setBool("MidiPortAutoScan", false);
    ApplicationStartupProcess process;
    process.start({});
    EXPECT_NE(nullptr, ui::MainWindowManager::getInstance()->getMainWindow());
    EXPECT_FALSE(process.isStartupCompleted());
    EXPECT_TRUE(test_support::pumpUntil([&] { return process.isStartupCompleted(); }));
    EXPECT_FALSE(process.isScanFinished());
}

TEST_F(ApplicationStartupProcessTest, WithAutoScanTheFinalStepWaitsForTheScan)
{
    // A device of another family keeps the scan waiting for its full reply time.
    midi::VirtualSelvarineOptions otherFamily;
    otherFamily.familyCode = 0x0123;
    midi::VirtualSynthBackend::switchOn(std::make_shared<midi::VirtualSelvarine>(otherFamily));
    ApplicationStartupProcess process;
    process.start({});
    // 50 ms of pumping ends before the scan stops waiting for the device's reply, so completion is
    // still pending.
    test_support::pumpMessages(50);
    EXPECT_FALSE(process.isStartupCompleted());

    EXPECT_TRUE(test_support::pumpUntil([&] { return process.isStartupCompleted(); }));
    EXPECT_TRUE(process.isScanFinished());
    // Switching the backend off with nullptr keeps this device out of later tests.
    midi::VirtualSynthBackend::switchOn(nullptr);
}

TEST_F(ApplicationStartupProcessTest, EveryStartInstallsOurFactoryPresetAsTheFirstPreset)
{
    // Each of the two passes removes the main window and resets the singletons, and each one must
    // report exactly one preset, so a repeated start does not add a second copy.
    for (int start = 0; start < 2; ++start)
    {
        PreferencesData::getInstance()->setBool("MidiPortAutoScan", false);
        ApplicationStartupProcess process;
        process.start({});
        auto* presetFiles = file::PresetFileManager::getInstance();
        ASSERT_EQ(1, presetFiles->getNumPresets());
        EXPECT_EQ("Factory Preset", presetFiles->getDataID(0));
        EXPECT_TRUE(presetFiles->getPresetFolder().getChildFile("Factory Preset.islvrpreset").existsAsFile());
        ui::MainWindowManager::getInstance()->deleteMainWindow();
        test_support::resetSingletons();
    }

    // A third start leaves the singletons in place so the preset's data can be read from
    // DataCenter.
    PreferencesData::getInstance()->setBool("MidiPortAutoScan", false);
    ApplicationStartupProcess process;
    process.start({});
    auto& presets = data::DataCenter::getInstance()->getPresetLibrary();
    ASSERT_EQ(1, presets.getNumPresets());
    const auto& factory = presets.getPreset(0);
    const auto& information = factory.getPresetInformation();
    EXPECT_EQ("Factory Preset", information.getName());
    EXPECT_EQ(1, information.getVersion());
    EXPECT_EQ(100, information.getNumOfProg());
    EXPECT_EQ("20160517", information.getDate());
    EXPECT_EQ("", information.getPrefix());
    EXPECT_EQ("selvarine Sound Librarian project", information.getAuthor());
    EXPECT_EQ("selvarine Sound Librarian project", information.getCopyright());

    using Descriptor = data::ProgramParameterDescriptor;
    // Each set holds distinct values across the preset's programs. Names must give 200 distinct
    // values, none of them "Init Program"; the other sets only require enough variety. The two
    // oscillator wave texts are joined, so each distinct pair counts once.
    std::set<juce::String> names, voiceModes, waves, sliders;
    for (int i = 0; i < factory.numPrograms; ++i)
    {
        const auto& program = factory.getProgram(i);
        names.insert(program.getProgramName());
        voiceModes.insert(Descriptor::voiceMode().getText(program));
        waves.insert(Descriptor::vco1Wave().getText(program) + Descriptor::vco2Wave().getText(program));
        sliders.insert(Descriptor::sliderAssign().getText(program));
    }
    EXPECT_EQ(200u, names.size());
    EXPECT_EQ(0u, names.count("Init Program"));
    EXPECT_EQ(8u, voiceModes.size());
    EXPECT_LE(6u, waves.size());
    EXPECT_LE(15u, sliders.size());
    for (const auto& text : sliders)
        EXPECT_FALSE(text.startsWith("--")) << "every slider assignment has a name";
}

TEST_F(ApplicationStartupProcessTest, ALibraryOnTheCommandLineIsOpenedAndStopsTheAutomaticReceive)
{
    PreferencesData::getInstance()->setBool("MidiPortAutoScan", false);
    const TempFolder folder;
    // A default LibraryData is written to a path that contains a space; quoted() keeps that path a
    // single argument when start() splits the command line.
    const auto library = std::make_unique<data::LibraryData>();
    const auto path = folder.file("start lib.slvrlib");
    ASSERT_EQ(0, file::LibraryFileWriter(library.get()).write(path));

    ApplicationStartupProcess process;
    process.start(path.getFullPathName().quoted());

    EXPECT_TRUE(process.isCommandLineFileOpened());
    EXPECT_EQ(path.getFullPathName(), editing::LastSavedFileStatus::getInstance()->getPath());
}

} // namespace
