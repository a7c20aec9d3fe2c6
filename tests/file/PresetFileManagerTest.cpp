/*
 * Tests for the PresetFileManager singleton, which stores presets as files in a "Preset Data"
 * folder under the application folder and keeps an XML index of their DataIDs. The fixture uses
 * PresetFileWriter to write source presets into its own temporary folder, then installs or imports
 * them. The tests check the index order, the stored files, and what reloadPresets puts into the
 * DataCenter preset library. test_support::resetSingletons makes the index be read back from disk,
 * and TemporaryApplicationFolder gives a test, or a single case, an empty application folder.
 */
#include "file/PresetFileManager.h"
#include "DataFileTestSupport.h"
#include "TempFolder.h"
#include "application/TemporaryApplicationFolder.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "data/RecordingTransmitter.h"
#include "file/FileErrorCodes.h"
#include "file/PresetFileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using file::PresetFileManager;

namespace
{

// Counts presetDataChanged calls for as long as it lives. The destructor removes itself only if a
// broadcaster still exists and does not create a new one.
struct PresetChangeCounter : data::PresetDataChangeBroadcasterObserver
{
    PresetChangeCounter() { data::PresetDataChangeBroadcaster::getInstance()->addListener(this); }
    ~PresetChangeCounter() override
    {
        if (auto* broadcaster = data::PresetDataChangeBroadcaster::getInstanceWithoutCreating())
            broadcaster->removeListener(this);
    }
    void presetDataChanged() override { ++calls; }
    int calls = 0;
};

class PresetFileManagerTest : public ::testing::Test
{
protected:
    // A preset file whose first program is named after the given text.
    juce::File writePreset(const juce::String& dataID, const juce::String& firstName,
                           const juce::String& fileName = "in.slvrpreset")
    {
        // The DataID sets the stored file name and the index entry. The name is set on both the
        // preset and program 0, so tests can check either after a reload.
        auto preset = std::make_unique<data::PresetData>();
        preset->getPresetInformation().setDataID(dataID);
        preset->getPresetInformation().setName(firstName);
        preset->getProgram(0).setProgramName(firstName);
        const auto path = sources.file(fileName);
        // EXPECT is used here because gtest's ASSERT cannot appear in a function that returns a
        // value.
        EXPECT_EQ(file::PresetFileWriter(preset.get()).write(path), base::WriteErrorNoError);
        return path;
    }

    PresetFileManager& manager() { return *PresetFileManager::getInstance(); }

    // The DataIDs of the index in order, joined by ",".
    juce::String listedIDs()
    {
        juce::StringArray ids;
        for (int i = 0; i < manager().getNumPresets(); ++i)
            ids.add(manager().getDataID(i));
        return ids.joinIntoString(",");
    }

    // Each ID serves as both DataID and name. A failed ASSERT returns only from this helper.
    void importAll(std::initializer_list<const char*> ids)
    {
        for (const auto* id : ids)
            ASSERT_TRUE(manager().importPresetFile(writePreset(id, id))) << id;
    }

    test_support::TemporaryApplicationFolder home;
    TempFolder sources;
};

TEST_F(PresetFileManagerTest, FirstInstallCreatesTheFolderTheStoredFileAndOneIndexEntry)
{
    const auto folder = home.folder().getChildFile("Preset Data");
    // Install must create the preset folder itself.
    ASSERT_FALSE(folder.exists());
    juce::MemoryBlock bytes;
    ASSERT_TRUE(writePreset("Factory Preset", "First").loadFileAsData(bytes));

    ASSERT_TRUE(manager().installPresetData(bytes.getData(), bytes.getSize()));

    EXPECT_TRUE(folder.getChildFile("Factory Preset.islvrpreset").existsAsFile());
    EXPECT_EQ("Factory Preset", listedIDs());
    juce::MemoryBlock index;
    ASSERT_TRUE(folder.getChildFile("PresetFileInformation.xml").loadFileAsData(index));
    // The expected text pins the exact index bytes, CRLF line ends included. The single entry
    // pairs the DataID with the stored file name.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
              "<selvarine_PresetInformation>\r\n"
              "  <Preset>\r\n"
              "    <DataID>Factory Preset</DataID>\r\n"
              "    <File>Factory Preset.islvrpreset</File>\r\n"
              "  </Preset>\r\n"
              "</selvarine_PresetInformation>\r\n",
              index.toString());
}

TEST_F(PresetFileManagerTest, InstallingTheSameBytesAgainLeavesTheStoredCopyAloneAndRepairsAChangedOne)
{
    juce::MemoryBlock bytes;
    ASSERT_TRUE(writePreset("Factory Preset", "First").loadFileAsData(bytes));
    ASSERT_TRUE(manager().installPresetData(bytes.getData(), bytes.getSize()));
    const auto stored = manager().getPresetFilePath(0);
    // An old modification time shows whether a later install rewrote the file. Identical bytes
    // must leave it untouched.
    const juce::Time longAgo(2001, 0, 1, 0, 0);
    ASSERT_TRUE(stored.setLastModificationTime(longAgo));

    ASSERT_TRUE(manager().installPresetData(bytes.getData(), bytes.getSize()));
    EXPECT_EQ(longAgo, stored.getLastModificationTime());

    // A copy that lost its last byte is written afresh.
    ASSERT_TRUE(stored.replaceWithData(bytes.getData(), bytes.getSize() - 1));
    ASSERT_TRUE(manager().installPresetData(bytes.getData(), bytes.getSize()));
    juce::MemoryBlock repaired;
    ASSERT_TRUE(stored.loadFileAsData(repaired));
    EXPECT_EQ(bytes, repaired);
    // Repairing the copy keeps a single index entry.
    EXPECT_EQ("Factory Preset", listedIDs());
}

TEST_F(PresetFileManagerTest, InstallingLeavesNothingInTheTemporaryFolder)
{
    const TempFolder temporary;
    const auto* previous = std::getenv("TMPDIR");
    // An unset TMPDIR is saved as empty and later restored with unsetenv, not set to an empty
    // string.
    const juce::String saved = previous != nullptr ? previous : "";
    ::setenv("TMPDIR", temporary.get().getFullPathName().toRawUTF8(), 1);
    juce::MemoryBlock bytes;
    ASSERT_TRUE(writePreset("A", "A").loadFileAsData(bytes));
    const auto installed = manager().installPresetData(bytes.getData(), bytes.getSize());
    // 12 is the length of the text, so the rejected install sees all of it.
    const auto rejected = manager().installPresetData("not a preset", 12);
    if (saved.isEmpty())
        ::unsetenv("TMPDIR");
    else
        ::setenv("TMPDIR", saved.toRawUTF8(), 1);

    EXPECT_TRUE(installed);
    EXPECT_FALSE(rejected);
    EXPECT_EQ(0, temporary.get().getNumberOfChildFiles(juce::File::findFilesAndDirectories));
}

TEST_F(PresetFileManagerTest, ImportingAListedDataIDReplacesItsCopyInPlaceAndANewOneAppends)
{
    importAll({"A", "B"});
    const auto storedA = manager().getPresetFilePath(0);

    ASSERT_TRUE(manager().importPresetFile(writePreset("A", "Newer A")));
    ASSERT_TRUE(manager().importPresetFile(writePreset("C", "C")));

    EXPECT_EQ("A,B,C", listedIDs());
    // The listed DataID keeps position 0 and its stored file path.
    EXPECT_EQ(storedA, manager().getPresetFilePath(0));
    ASSERT_EQ(file::ReadErrorNoError, manager().reloadPresets());
    auto& presets = data::DataCenter::getInstance()->getPresetLibrary();
    // The program name reads back space-padded: the 7 characters of "Newer A" plus 5 spaces make
    // 12.
    EXPECT_EQ("Newer A     ", presets.getPreset(0).getProgram(0).getProgramName());

    // The index is read back by the next run.
    test_support::resetSingletons();
    EXPECT_EQ("A,B,C", listedIDs());
}

TEST_F(PresetFileManagerTest, DeletingRemovesExactlyTheSelectedEntriesButNeverTheFirst)
{
    struct Case
    {
        std::vector<int> selected;
        bool removed;
        const char* remaining;
    };
    // Duplicates count once, so {3, 2, 3} removes P2 and P3 just as {2, 3} does. A selection that
    // includes position 0 removes nothing, and an empty selection returns false.
    const Case cases[] = {
        {{2, 3}, true, "P0,P1,P4"},
        {{3, 2, 3}, true, "P0,P1,P4"},
        {{0, 2}, false, "P0,P1,P2,P3,P4"},
        {{}, false, "P0,P1,P2,P3,P4"},
    };
    for (const auto& c : cases)
    {
        // A fresh application folder per case means every case starts from the same five entries.
        const test_support::TemporaryApplicationFolder freshHome;
        importAll({"P0", "P1", "P2", "P3", "P4"});
        for (const auto position : c.selected)
            manager().setPresetSelected(position, true);

        EXPECT_EQ(c.removed, manager().deleteSelectedPresets());
        EXPECT_EQ(c.remaining, listedIDs());
        test_support::resetSingletons();
        EXPECT_EQ(c.remaining, listedIDs()) << "index file";
        // P2's stored file remains even in the cases that drop its entry, so deleting changes only
        // the index.
        EXPECT_TRUE(manager().getPresetFolder().getChildFile("P2.islvrpreset").existsAsFile());
    }
}

TEST_F(PresetFileManagerTest, ReloadFillsTheDataCenterInIndexOrderAndKeepsAnUnreadableFileInItsPlace)
{
    importAll({"A", "B", "C"});
    PresetChangeCounter counter;
    auto& presets = data::DataCenter::getInstance()->getPresetLibrary();

    ASSERT_EQ(file::ReadErrorNoError, manager().reloadPresets());
    // Notifications are counted only after the message loop has been pumped.
    test_support::pumpMessages();
    ASSERT_EQ(3, presets.getNumPresets());
    EXPECT_EQ("C", presets.getPreset(2).getPresetInformation().getName());
    EXPECT_EQ(1, counter.calls);

    // With B's file gone, reload reports an error but still yields three presets. B stays at
    // position 1, marked unreadable.
    ASSERT_TRUE(manager().getPresetFilePath(1).deleteFile());
    EXPECT_NE(file::ReadErrorNoError, manager().reloadPresets());
    test_support::pumpMessages();
    ASSERT_EQ(3, presets.getNumPresets());
    EXPECT_FALSE(presets.getPreset(0).isUnreadable());
    EXPECT_TRUE(presets.getPreset(1).isUnreadable());
    EXPECT_EQ("B", presets.getPreset(1).getPresetInformation().getName());
    // trimEnd strips the padding of the stored program name.
    EXPECT_EQ("C", presets.getPreset(2).getProgram(0).getProgramName().trimEnd());
    // Each reload notifies once, whether or not a file failed.
    EXPECT_EQ(2, counter.calls);

    // The unreadable one can be removed, and then everything loads.
    manager().setPresetSelected(1, true);
    ASSERT_TRUE(manager().deleteSelectedPresets());
    EXPECT_EQ(file::ReadErrorNoError, manager().reloadPresets());
    EXPECT_EQ("A,C", listedIDs());
}

TEST_F(PresetFileManagerTest, DeletingPresetsNeverChangesWhatTheSynthesizerPlays)
{
    struct Case
    {
        int deleted;
        data::CurrentProgramData::Mode mode;
        int presetAfter;
    };
    // The current program is program 5 of preset 2 ("C").
    for (const auto& c : {Case{1, data::CurrentProgramData::presetProgram, 1},
                          Case{2, data::CurrentProgramData::noProgram, -1},
                          Case{3, data::CurrentProgramData::presetProgram, 2}})
    {
        const test_support::TemporaryApplicationFolder freshHome;
        importAll({"A", "B", "C", "D"});
        // Reloading first puts preset 2 into the DataCenter before it is made current.
        ASSERT_EQ(file::ReadErrorNoError, manager().reloadPresets());
        auto* current = data::CurrentProgramData::getInstance();
        current->setPresetProgram(2, 5);
        // The recorder collects programs sent while deleting, and it must stay empty in every
        // case.
        const data_test::RecordingTransmitter transmitter;

        manager().setPresetSelected(c.deleted, true);
        ASSERT_TRUE(manager().deleteSelectedPresets());
        ASSERT_EQ(file::ReadErrorNoError, manager().reloadPresets());
        EXPECT_TRUE(transmitter.programs.empty()) << "deleting " << c.deleted;
        EXPECT_EQ(c.mode, current->getMode()) << "deleting " << c.deleted;
        EXPECT_EQ(c.presetAfter, current->getPresetNumber()) << "deleting " << c.deleted;
    }
}

// A pipe can be read only once: importing from one works only when the checked
// bytes are the stored bytes.
TEST_F(PresetFileManagerTest, TheImportedFileIsReadOnce)
{
    juce::MemoryBlock bytes;
    ASSERT_TRUE(writePreset("Piped", "Piped").loadFileAsData(bytes));
    const auto pipe = sources.file("pipe.slvrpreset");
    // A named pipe yields its bytes only once, so a second read by the import would find nothing.
    ASSERT_EQ(0, ::mkfifo(pipe.getFullPathName().toRawUTF8(), 0600));

    std::thread writer(
        [&]
        {
            // A reader that never comes (or goes early) must not keep this thread.
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            // With SIGPIPE blocked in this thread, a write after the reader has closed fails with
            // an error instead of ending the process.
            pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
            int descriptor = -1;
            // A non-blocking open for writing fails while no reader has the pipe open. It is
            // retried every 10 ms up to 500 times, about five seconds.
            for (int tries = 0; tries < 500 && descriptor < 0; ++tries)
            {
                descriptor = ::open(pipe.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK);
                if (descriptor < 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (descriptor < 0)
                return;
            ::fcntl(descriptor, F_SETFL, 0);
            const auto* data = static_cast<const char*>(bytes.getData());
            // write may take only part of the data, so the loop resumes at the offset reached.
            for (size_t done = 0; done < bytes.getSize();)
            {
                const auto written = ::write(descriptor, data + done, bytes.getSize() - done);
                if (written <= 0)
                    break;
                done += static_cast<size_t>(written);
            }
            ::close(descriptor);
        });
    const auto imported = manager().importPresetFile(pipe);
    // The thread is joined before any ASSERT can end the test.
    writer.join();

    ASSERT_TRUE(imported);
    EXPECT_EQ("Piped", listedIDs());
    juce::MemoryBlock stored;
    ASSERT_TRUE(manager().getPresetFilePath(0).loadFileAsData(stored));
    EXPECT_EQ(bytes, stored);
}

// Every file below the root outside the preset folder, one per line.
juce::String filesOutsidePresetFolder(const juce::File& root, const juce::File& presetFolder)
{
    juce::StringArray paths;
    // Lists files only, recursively. An empty result means nothing was written outside the folder.
    for (const auto& entry : juce::RangedDirectoryIterator(root, true, "*", juce::File::findFiles))
        if (!entry.getFile().isAChildOf(presetFolder))
            paths.add(entry.getFile().getFullPathName());
    return paths.joinIntoString("\n");
}

TEST_F(PresetFileManagerTest, AHostileDataIDFailsTheImportAndWritesNothingOutsideTheFolder)
{
    const TempFolder workingFolder;
    const auto previousWorkingFolder = juce::File::getCurrentWorkingDirectory();
    // Switching to an empty working folder makes any file written under a relative path show up in
    // the scan below. The home directory is scanned as well.
    workingFolder.get().setAsCurrentWorkingDirectory();
    const auto presetFolder = manager().getPresetFolder();
    const auto homeRoot = juce::File::getSpecialLocation(juce::File::userHomeDirectory);

    struct Case
    {
        std::string dataID;
        bool imported;
    };
    // Four cases import: 235 'a's, ".", ".." and "~escaped". The empty ID, path separators, the
    // over-long name and an embedded zero byte must fail.
    const Case cases[] = {
        {"", false},
        // With ".islvrpreset" added, the longest name the folder takes, and one byte more.
        {std::string(235, 'a'), true},
        {std::string(236, 'a'), false},
        {"../../escaped", false},
        {"sub/name", false},
        {".", true},
        {"..", true},
        {std::string("zero\0/../escaped", 16), false},
        {"~escaped", true},
    };
    for (const auto& c : cases)
    {
        // The identifier goes into the file as raw bytes, as a hostile file would carry it.
        const auto path = writePreset("PLACEHOLDER", "X");
        data_file_test_support::rewrite(path,
                                        [&](data_file_test_support::Members& members)
                                        {
                                            auto& member = data_file_test_support::member(
                                                members, "PresetInformation.xml");
                                            auto text = member.toString().toStdString();
                                            // 11 is the length of PLACEHOLDER, so exactly that
                                            // text is swapped for the raw identifier, including
                                            // any zero byte.
                                            text.replace(text.find("PLACEHOLDER"), 11, c.dataID);
                                            member = juce::MemoryBlock(text.data(), text.size());
                                        });

        EXPECT_EQ(c.imported, manager().importPresetFile(path)) << c.dataID;
        EXPECT_EQ("", filesOutsidePresetFolder(workingFolder.get(), presetFolder)) << c.dataID;
        EXPECT_EQ("", filesOutsidePresetFolder(homeRoot, presetFolder)) << c.dataID;
    }
    // One preset for each of the four cases that import.
    EXPECT_EQ(4, manager().getNumPresets());
    // The path is joined by hand because getChildFile would read "~escaped" as a path of its own.
    EXPECT_TRUE(juce::File(presetFolder.getFullPathName() + "/~escaped.islvrpreset").existsAsFile());

    // Whatever was imported also loads from the folder at the next start.
    test_support::resetSingletons();
    // Every imported entry must also load without error after a restart.
    EXPECT_EQ(file::ReadErrorNoError, manager().reloadPresets());
    EXPECT_EQ(4, data::DataCenter::getInstance()->getPresetLibrary().getNumPresets());
    previousWorkingFolder.setAsCurrentWorkingDirectory();
}

} // namespace
