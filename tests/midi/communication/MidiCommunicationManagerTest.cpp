/*
 * Tests the communication manager against the fixture's socket peer: library and tuning receives,
 * automatic sends of the current program, writes behind the warning, backups kept in the history,
 * and writes of changes only. Three fakes install themselves when built and uninstall when
 * destroyed, so for the life of each fixture they stand in for the dialog runner, the write
 * confirmation and the history problem reporter. Each test shapes the peer's answers with a
 * script, drives the manager, then checks what the peer received, the library, the undo stack and
 * the history database. SetUp turns backups off and points the recorder at a fresh file; TearDown
 * deletes the manager before the fixture's own teardown.
 */
#include "midi/communication/MidiCommunicationManager.h"
#include "application/TemporaryApplicationFolder.h"
#include "base/PreferencesData.h"
#include "data/DataCenter.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/DataEditStatus.h"
#include "editing/SetProgramDataAction.h"
#include "file/history/HistoryDatabase.h"
#include "file/history/HistoryProblemReporter.h"
#include "file/history/HistoryRecorder.h"
#include "midi/DeviceProcessFixture.h"
#include "midi/communication/WriteConfirmation.h"
#include "midi/process/MidiCommunicationRunner.h"

#include <chrono>
#include <cstring>
#include <thread>

using midi::MidiCommunicationManager;
using test_support::SocketSelvarinePeer;
using Message = SocketSelvarinePeer::Message;

namespace
{

// True for messages longer than 8 bytes with 0x42 at index 1 and 0x40 at index 6. The tests count
// these among the peer's received messages as current-program dumps.
bool isCurrentProgramDump(const Message& m)
{
    return m.size() > 8 && m[1] == 0x42 && m[6] == 0x40;
}

// Polls every 2 ms until the condition holds (true) or the deadline passes (false). The default
// deadline is 10 s.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 10000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition())
    {
        // The deadline is checked only after the condition fails, so a condition that turns true
        // on the last poll still counts as met.
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Runs each process on a communication thread as the dialog would, after
// letting the test look at the moment the dialog opens.
class FakeRunner : public midi::MidiCommunicationRunner
{
public:
    FakeRunner() { install(this); }
    ~FakeRunner() override { uninstall(this); }

    // Records the title and calls onOpen before anything runs, so a test sees the manager's state
    // at the moment a dialog would open. With runProcesses false it returns 1 at once and the
    // process never runs. Otherwise the process runs on its own thread and the result is 0 on
    // success, 1 on failure.
    int runProcess(const juce::String& title, midi::MidiCommunicationProcess& process) override
    {
        titles.add(title);
        if (onOpen)
            onOpen();
        if (!runProcesses)
            return 1;
        midi::MidiCommunicationThread thread(process);
        thread.startThread();
        // A process still running after 60 s fails the test instead of blocking it.
        EXPECT_TRUE(thread.waitForThreadToExit(60000));
        return process.isSucceeded(thread.getResult()) ? 0 : 1;
    }

    juce::StringArray titles;
    std::function<void()> onOpen;
    bool runProcesses = true;
};

class FakeConfirmation : public midi::WriteConfirmation
{
public:
    FakeConfirmation() { install(this); }
    ~FakeConfirmation() override { uninstall(this); }

    // Counts the question and records its arguments for later checks. Setting answer to false
    // plays a user who declines the warning.
    bool confirmWrite(bool keptInHistory, const juce::String& whatIsWritten) override
    {
        ++asked;
        lastKeptInHistory = keptInHistory;
        lastWhatIsWritten = whatIsWritten;
        return answer;
    }
    void reportNothingToWrite() override { ++toldNothing; }
    void reportNotKept(const juce::String& problem) override { notKept.add(problem); }

    int asked = 0;
    juce::StringArray notKept;
    bool answer = true;
    bool lastKeptInHistory = false;
    juce::String lastWhatIsWritten;
    int toldNothing = 0;
};

class FakeProblemReporter : public file::HistoryProblemReporter
{
public:
    FakeProblemReporter() { install(this); }
    ~FakeProblemReporter() override { uninstall(this); }

    void reportHistoryProblem(const juce::String& problem) override { problems.add(problem); }

    juce::StringArray problems;
};

class MidiCommunicationManagerTest : public test_support::DeviceProcessFixture
{
protected:
    // Backups are off unless a test turns them on, so most tests see only the dialogs and messages
    // of the write itself.
    void SetUp() override
    {
        DeviceProcessFixture::SetUp();
        // Backing up before a write has tests of its own.
        base::PreferencesData::getInstance()->setBool("BackUpBeforeWriting", false);
        // Each test gets its own history database inside its temporary folder.
        recorder().setFile(historyFile());
    }

    void TearDown() override
    {
        // The transmitters end before the device manager goes.
        delete MidiCommunicationManager::getInstanceWithoutCreating();
        DeviceProcessFixture::TearDown();
    }

    static data::LibraryData& library() { return data::DataCenter::getInstance()->getLibraryData(); }
    static MidiCommunicationManager& manager() { return *MidiCommunicationManager::getInstance(); }
    static editing::ApplicationUndoManager& undoManager()
    {
        return *editing::ApplicationUndoManager::getInstance();
    }

    static void setWarnBeforeWriting(bool warn)
    {
        base::PreferencesData::getInstance()->setBool("WarnBeforeWriting", warn);
    }

    static data::ProgramData programNamed(const juce::String& name)
    {
        data::ProgramData program;
        program.setProgramName(name);
        return program;
    }

    // Counts over a snapshot of the peer's received messages, so it can be called while replies
    // are still arriving.
    int currentDumpsReceived() const
    {
        const auto messages = peer->received();
        return static_cast<int>(std::count_if(messages.begin(), messages.end(), isCurrentProgramDump));
    }

    static file::HistoryRecorder& recorder() { return *file::HistoryRecorder::getInstance(); }
    juce::File historyFile() const { return temporary.folder().getChildFile("history.sqlite3"); }

    // A write version above 2 in the header makes SQLite treat the file as read-only, even for root.
    void makeHistoryReadOnly() const
    {
        {
            // Opening the database creates the file and its header; the inner scope closes it
            // before its bytes are read and patched.
            file::HistoryDatabase database;
            ASSERT_TRUE(database.open(historyFile()));
        }
        juce::MemoryBlock header;
        ASSERT_TRUE(historyFile().loadFileAsData(header));
        static_cast<std::uint8_t*>(header.getData())[18] = 3;
        ASSERT_TRUE(historyFile().replaceWithData(header.getData(), header.getSize()));
    }

    // Waits for the recorder first, so entries it writes in the background are on disk before a
    // fresh connection reads them. The tests read index 0 as the newest entry.
    std::vector<file::EntrySummary> historyEntries()
    {
        recorder().waitUntilIdle();
        file::HistoryDatabase database;
        EXPECT_TRUE(database.open(historyFile())) << database.getProblem();
        return database.entries();
    }

    test_support::TemporaryApplicationFolder temporary;
    FakeRunner runner;
    FakeConfirmation confirmation;
};

// The script drops the peer's answer to the request isRequest matches with 0x1C and 100, so the
// receive stops part way through. The library, undo stack and edited flag must all end as they
// were before.
TEST_F(MidiCommunicationManagerTest, ALibraryReceiveFailingHalfWayChangesNothing)
{
    auto edited = programNamed("Edited");
    undoManager().beginNewTransaction("PasteProgramData");
    undoManager().perform(new editing::SetProgramDataAction(7, edited));
    // The edited flag is cleared after the setup edit, so the later check shows that the failed
    // receive did not set it.
    editing::DataEditStatus::getInstance()->setEdited(false);
    // A full copy of the library, so every program can be compared byte for byte after the
    // receive.
    const auto before = std::make_unique<data::LibraryData>(library());
    const auto history = undoManager().getUndoDescriptions();
    const auto units = undoManager().getNumberOfUnitsTakenUpByStoredCommands();

    peer->setScript([&](const Message& m, int, std::vector<Message> answer) -> std::vector<Message>
                    { return isRequest(m, 0x1C, 100) ? std::vector<Message>{} : answer; });
    EXPECT_TRUE(manager().receiveLibrary());

    ASSERT_EQ(1, runner.titles.size());
    for (int n = 0; n < data::LibraryData::numPrograms; ++n)
        ASSERT_EQ(0, std::memcmp(before->getProgram(n).getBytes(), library().getProgram(n).getBytes(),
                                 data::ProgramData::size))
            << n;
    EXPECT_EQ("Edited", library().getProgram(7).getProgramName().trimEnd());
    EXPECT_EQ(history, undoManager().getUndoDescriptions());
    EXPECT_EQ(units, undoManager().getNumberOfUnitsTakenUpByStoredCommands());
    EXPECT_FALSE(undoManager().canRedo());
    // Posted messages are delivered before the edited flag is read, so a change sent late would
    // still be seen.
    test_support::pumpMessages();
    EXPECT_FALSE(editing::DataEditStatus::getInstance()->isEdited());
    EXPECT_FALSE(manager().isBusy());
}

// Index 2 selects octave slot 2 and index 6 + 4 selects scale slot 4. Each receive is one undo
// step, and undoing them in reverse order restores each slot. canUndo being false shows the
// receives recorded nothing more.
TEST_F(MidiCommunicationManagerTest, AReceivedTuningIsOneUndoStepThatRestoresTheSlot)
{
    library().initialize();
    const auto octaveBefore = library().getOctaveTuning(2);
    const auto scaleBefore = std::make_unique<data::ScaleTuningData>(library().getScaleTuning(4));

    manager().receiveTuning(2);
    EXPECT_EQ(0, std::memcmp(peer->octaves[2].data(), library().getOctaveTuning(2).getBytes(), 36));
    EXPECT_EQ("Receive Tune Oct", undoManager().getUndoDescription());
    manager().receiveTuning(6 + 4);
    EXPECT_EQ(0, std::memcmp(peer->scales[4].data(), library().getScaleTuning(4).getBytes(), 384));
    EXPECT_EQ("Receive Tune Scale", undoManager().getUndoDescription());

    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(0, std::memcmp(scaleBefore->getBytes(), library().getScaleTuning(4).getBytes(), 384));
    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(0, std::memcmp(octaveBefore.getBytes(), library().getOctaveTuning(2).getBytes(), 36));
    EXPECT_FALSE(undoManager().canUndo());
}

// The first current-program dump is held until release, and ten edits arrive meanwhile. Exactly
// two dumps must reach the peer: the first one and one carrying Edit 10. The edits in between
// collapse into that single later send.
TEST_F(MidiCommunicationManagerTest, EditsWhileASendWaitsGiveOneFurtherSendOfTheLastState)
{
    // Full reply times, so the held acknowledgement is still awaited when it comes.
    midi::MidiCommunicationTask::setTimeoutScale(1.0);
    std::atomic<bool> holding{false}, release{false};
    peer->setScript(
        [&](const Message& m, int, std::vector<Message> answer)
        {
            // exchange returns the old value, so only the first dump waits; the later one passes
            // straight through.
            if (isCurrentProgramDump(m) && !holding.exchange(true))
                waitFor([&] { return release.load(); });
            return answer;
        });

    manager().transmitCurrentProgram(programNamed("Edit 0"));
    ASSERT_TRUE(waitFor([&] { return holding.load(); }));
    for (int edit = 1; edit <= 10; ++edit)
        manager().transmitCurrentProgram(programNamed("Edit " + juce::String(edit)));
    release = true;

    ASSERT_TRUE(waitFor([&] { return !manager().isAutomaticSendActive(); }));
    EXPECT_EQ(2, currentDumpsReceived());
    EXPECT_EQ(0, std::memcmp(programNamed("Edit 10").getBytes(), peer->currentProgram.data(),
                             data::ProgramData::size));
}

// The first dump is answered after 300 ms, and a second edit is pending when the write starts. At
// the dialog the first send has finished and only one dump has arrived, so the write waited for
// the send in flight and dropped the pending one. An edit made while the dialog is open is ignored
// as well.
TEST_F(MidiCommunicationManagerTest, AWriteLetsTheAutomaticSendFinishAndDropsThePendingOne)
{
    midi::MidiCommunicationTask::setTimeoutScale(1.0);
    setWarnBeforeWriting(false);
    std::atomic<bool> holding{false}, answered{false};
    peer->setScript(
        [&](const Message& m, int, std::vector<Message> answer)
        {
            if (isCurrentProgramDump(m) && !holding.exchange(true))
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                answered = true;
            }
            return answer;
        });
    bool finishedBeforeDialog = false, busyInDialog = false;
    int dumpsAtDialog = -1;
    // The write process itself never runs, so every dump the peer holds comes from automatic
    // sends.
    runner.runProcesses = false;
    runner.onOpen = [&]
    {
        finishedBeforeDialog = answered && !manager().isAutomaticSendActive();
        busyInDialog = manager().isBusy();
        dumpsAtDialog = currentDumpsReceived();
        manager().transmitCurrentProgram(programNamed("Ignored"));
    };

    manager().transmitCurrentProgram(programNamed("First"));
    ASSERT_TRUE(waitFor([&] { return holding.load(); }));
    manager().transmitCurrentProgram(programNamed("Pending"));
    manager().writeLibrary();

    EXPECT_EQ(1, runner.titles.size());
    EXPECT_TRUE(finishedBeforeDialog);
    EXPECT_TRUE(busyInDialog);
    EXPECT_EQ(1, dumpsAtDialog);
    EXPECT_FALSE(manager().isBusy());
    EXPECT_FALSE(manager().isAutomaticSendActive());
    EXPECT_EQ(1, currentDumpsReceived());
    EXPECT_EQ(0, std::memcmp(programNamed("First").getBytes(), peer->currentProgram.data(),
                             data::ProgramData::size));
}

// The script answers nothing at all. Deleting the manager must still take under a second while a
// send is waiting for a reply.
TEST_F(MidiCommunicationManagerTest, ShutDownDoesNotWaitForADeviceThatNeverAnswers)
{
    midi::MidiCommunicationTask::setTimeoutScale(1.0);
    std::atomic<bool> asked{false};
    peer->setScript(
        [&](const Message&, int, std::vector<Message>)
        {
            asked = true;
            return std::vector<Message>{};
        });
    manager().transmitCurrentProgram(programNamed("Unanswered"));
    ASSERT_TRUE(waitFor([&] { return asked.load(); }));

    // The device inquiry alone would wait 3 s for its reply.
    const auto start = std::chrono::steady_clock::now();
    delete MidiCommunicationManager::getInstanceWithoutCreating();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
}

// Six writes covering library, selection, an octave slot (3) and a scale slot (9), both written
// and sent as current. Each is declined at the warning and still returns true. After a 50 ms wait
// the peer has received nothing and no dialog has opened.
TEST_F(MidiCommunicationManagerTest, ADeclinedWarningSendsNothingAndOpensNoDialog)
{
    setWarnBeforeWriting(true);
    confirmation.answer = false;
    const std::function<bool()> writes[] = {
        [] { return manager().writeLibrary(); },           [] { return manager().writeSelectedPrograms(); },
        [] { return manager().writeTuning(3); },           [] { return manager().writeTuning(9); },
        [] { return manager().transmitCurrentTuning(3); }, [] { return manager().transmitCurrentTuning(9); }};
    for (const auto& write : writes)
        EXPECT_TRUE(write());

    EXPECT_EQ(6, confirmation.asked);
    EXPECT_TRUE(runner.titles.isEmpty());
    EXPECT_FALSE(manager().isAutomaticSendActive());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(peer->received().empty());
}

// Runs once with the warning on and once with it off. The peer's slot is cleared before each pass,
// so each pass proves its own write arrived. Only the first pass asks.
TEST_F(MidiCommunicationManagerTest, AcceptedOrUnaskedWritesReachTheSynthesizer)
{
    library().getOctaveTuning(3).setNote(0, 5);
    for (const bool warn : {true, false})
    {
        setWarnBeforeWriting(warn);
        peer->octaves[3] = {};
        manager().writeTuning(3);
        EXPECT_EQ(5, peer->octaves[3][0]) << warn;
    }
    EXPECT_EQ(1, confirmation.asked);
}

// With backups on, the first write receives the whole memory into the history and then writes.
// This leaves a receive entry holding the overwritten program 12 (all 0x33) and a newer write
// entry, tagged with the peer's path and unit, whose known state holds the written library.
TEST_F(MidiCommunicationManagerTest, AWholeWriteFirstKeepsTheMemoryInTheHistoryOncePerReceive)
{
    base::PreferencesData::getInstance()->setBool("BackUpBeforeWriting", true);
    setWarnBeforeWriting(true);
    peer->programs[12].fill(0x33);
    const auto overwrittenProgram = peer->programs[12];
    library().getProgram(12) = programNamed("Replacement");

    manager().writeLibrary();
    EXPECT_TRUE(confirmation.lastKeptInHistory);
    EXPECT_EQ(runner.titles, juce::StringArray({"Back Up Before Writing", "Write Library Data"}));
    auto entries = historyEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].kind, "receive");
    EXPECT_EQ(entries[0].kind, "write");
    EXPECT_EQ(entries[0].source, juce::String(peer->path()));
    EXPECT_TRUE(entries[0].device.startsWith("member 0 version ")) << entries[0].device;

    file::HistoryDatabase database;
    ASSERT_TRUE(database.open(historyFile()));
    const auto overwritten = database.stateAt(entries[1].id);
    EXPECT_EQ(0, std::memcmp(overwritten->library.getProgram(12).getBytes(), overwrittenProgram.data(), 448));
    const auto known = database.knownState(entries[0].source, entries[0].device);
    EXPECT_EQ(known->library.getProgram(12).getProgramName().trimEnd(), "Replacement");

    // A receive of this run with no write since is backup enough, once the same unit answers:
    // the warning does not promise a receive, and only the inquiry comes before the write.
    manager().receiveLibrary();
    manager().writeLibrary();
    EXPECT_FALSE(confirmation.lastKeptInHistory);
    EXPECT_EQ(runner.titles,
              juce::StringArray({"Back Up Before Writing", "Write Library Data", "Receive Library Data",
                                 "Write Library Data", "Write Library Data"}));
    // After that write the next one receives again; a failed receive writes nothing.
    peer->setScript([&](const Message& m, int, std::vector<Message> answer) -> std::vector<Message>
                    { return isRequest(m, 0x1C, 0) ? std::vector<Message>{} : answer; });
    manager().writeLibrary();
    EXPECT_TRUE(confirmation.lastKeptInHistory);
    EXPECT_EQ(runner.titles.size(), 6);
    EXPECT_EQ(historyEntries().size(), 4u);
}

// The history cannot be written, so the backup of writeLibrary cannot be kept and is reported
// once. writeChanges then opens its dialog but no program dump reaches the peer.
TEST_F(MidiCommunicationManagerTest, ABackupTheHistoryCannotKeepRefusesTheWrite)
{
    base::PreferencesData::getInstance()->setBool("BackUpBeforeWriting", true);
    makeHistoryReadOnly();
    FakeProblemReporter reporter;
    library().getProgram(5).setProgramName("Not Written");

    manager().writeLibrary();
    EXPECT_EQ(confirmation.notKept.size(), 1);
    manager().writeChanges();
    EXPECT_TRUE(peer->programDumpsReceived().empty());
    EXPECT_EQ(runner.titles.getReference(runner.titles.size() - 1), "Write Changes");
}

// Both receives fill the library despite the read-only history. The loop runs posted messages so
// that reports arrive, and the history problem is reported once, not once per receive.
TEST_F(MidiCommunicationManagerTest, AReceiveSucceedsWhileTheHistoryIsReadOnly)
{
    makeHistoryReadOnly();
    FakeProblemReporter reporter;
    peer->programs[40].fill(0x44);

    for (int receive = 0; receive < 2; ++receive)
    {
        manager().receiveLibrary();
        recorder().waitUntilIdle();
        EXPECT_EQ(0, std::memcmp(library().getProgram(40).getBytes(), peer->programs[40].data(), 448));
    }
    juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    EXPECT_EQ(reporter.problems.size(), 1) << reporter.problems.joinIntoString("\n");
}

} // namespace

// Distinct values go into global bytes 64 to 71 before the receive, so the history's known state
// holds them. Five changed programs must be written as exactly those five dumps, in slot order.
// That makes 12 messages: one inquiry, one message of the write's own, five backup requests and
// five dumps.
TEST_F(MidiCommunicationManagerTest, WriteChangesSendsOnlyWhatDiffersFromTheKnownState)
{
    base::PreferencesData::getInstance()->setBool("BackUpBeforeWriting", true);
    for (size_t slot = 0; slot < 8; ++slot)
        peer->global[64 + slot] = static_cast<uint8_t>(slot);
    manager().receiveLibrary();
    for (const auto n : {0, 7, 50, 51, 199})
        library().getProgram(n).setProgramName("Changed " + juce::String(n));
    peer->clearReceived();
    EXPECT_TRUE(manager().writeChanges());
    EXPECT_EQ(peer->programDumpsReceived(), (std::vector<int>{0, 7, 50, 51, 199}));
    // The inquiry that names the unit, the write's own, a request for each program about to be
    // overwritten, kept in the history, and the five dumps.
    EXPECT_EQ(peer->received().size(), 12u);
    EXPECT_EQ("receive", historyEntries()[1].kind);
    // Program numbers in the summary count from 1, so index 0 appears as Program 1.
    EXPECT_TRUE(confirmation.lastWhatIsWritten.startsWith("5 records will be written: Program 1 Changed 0, "))
        << confirmation.lastWhatIsWritten;
    for (int n = 0; n < data::LibraryData::numPrograms; ++n)
        ASSERT_EQ(0, std::memcmp(peer->programs[static_cast<size_t>(n)].data(),
                                 library().getProgram(n).getBytes(), data::ProgramData::size))
            << n;

    // The history now knows the synthesizer holds the library.
    peer->clearReceived();
    // Nothing differs now, so the user is told there is nothing to write, and only one message
    // goes out.
    EXPECT_TRUE(manager().writeChanges());
    EXPECT_EQ(1, confirmation.toldNothing);
    EXPECT_EQ(peer->received().size(), 1u);

    // Refused at the warning: nothing is written.
    library().getProgram(3).setProgramName("Refused");
    confirmation.answer = false;
    peer->clearReceived();
    EXPECT_TRUE(manager().writeChanges());
    EXPECT_EQ(peer->received().size(), 1u);
}

// With no history for this unit, writeChanges first receives, using the request isRequest matches
// with 0x1C and 0. It then writes program 9, leaving two history entries, the newer one a write
// with scope "changes".
TEST_F(MidiCommunicationManagerTest, WriteChangesReceivesFirstWhenTheHistoryKnowsNothing)
{
    for (size_t slot = 0; slot < 8; ++slot)
        peer->global[64 + slot] = static_cast<uint8_t>(slot);
    library().getProgram(9).setProgramName("Mine");
    EXPECT_TRUE(manager().writeChanges());
    const auto messages = peer->received();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [](const Message& m) { return isRequest(m, 0x1C, 0); }));
    // Everything in the library that the synthesizer does not hold is written, and only that.
    EXPECT_EQ(0, std::memcmp(peer->programs[9].data(), library().getProgram(9).getBytes(), 448));
    EXPECT_EQ(2u, historyEntries().size());
    EXPECT_EQ("write", historyEntries()[0].kind);
    EXPECT_EQ("changes", historyEntries()[0].scope);
}
