/*
 * Holds every LibraryEdits entry point to one contract. The edit changes the library's serialized
 * bytes, sets the edited flag and leaves exactly one undo step under the expected name. It
 * notifies the data-change broadcaster exactly once after the message loop runs, and one undo
 * restores the bytes and clears the flag. The fixture resets the singletons, names each program
 * distinctly and registers a counting observer. It removes the observer in TearDown before
 * resetting again.
 */
#include "editing/LibraryEdits.h"
#include "TestSupport.h"
#include "data/CurrentOctaveTuningData.h"
#include "data/CurrentScaleTuningData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/TuningEditStatus.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/DataEditStatus.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

using editing::LibraryEdits;

namespace
{

class LibraryEditsTest : public ::testing::Test
{
protected:
    struct Counter : data::DataChangeObserver
    {
        int calls = 0;
        void dataChanged() override { ++calls; }
    };

    void SetUp() override
    {
        test_support::resetSingletons();
        // Distinct programs, so that every edit changes bytes.
        for (int i = 0; i < data::LibraryData::numPrograms; ++i)
            library().getProgram(i).setProgramName("P" + juce::String(i));
        data::DataChangeBroadcaster::getInstance()->addListener(&counter);
    }
    void TearDown() override
    {
        data::DataChangeBroadcaster::getInstance()->removeListener(&counter);
        test_support::resetSingletons();
    }

    static data::LibraryData& library() { return data::DataCenter::getInstance()->getLibraryData(); }

    static data::ProgramData named(const juce::String& name)
    {
        data::ProgramData program;
        program.setProgramName(name);
        return program;
    }

    // Builds a default tuning with note 1 set; it serves as a load or receive payload.
    template <typename Tune> static Tune withNote(int note)
    {
        Tune tune;
        tune.setNote(1, note);
        return tune;
    }

    // Programs 0 and 5 change places.
    static std::vector<int> swappedOrder()
    {
        std::vector<int> order(data::LibraryData::numPrograms);
        std::iota(order.begin(), order.end(), 0);
        std::swap(order[0], order[5]);
        return order;
    }

    // Selects the user tuning under edit. The undo names in the cases show that 3 leads to an
    // octave-tuning paste of 12 entries and 6 + 5 to a scale-tuning paste of 128.
    static void select(int userTuning)
    {
        data::TuningEditStatus::getInstance()->setSelectedUserTuning(userTuning);
    }

    Counter counter;
};

TEST_F(LibraryEditsTest, EveryEditIsOneNamedStepThatUndoesCompletely)
{
    struct Case
    {
        const char* undoName;
        std::function<void()> edit;
    };
    // Each case pairs the undo description it must leave with a lambda that makes one edit.
    // Several lambdas copy the current library and change one value, so that replacing the library
    // really changes bytes.
    const Case cases[] = {
        {"PasteProgramName", [] { LibraryEdits::renameProgram(3, "Lead"); }},
        {"PasteProgramTuning", [] { LibraryEdits::setProgramTuning(3, 136); }},
        {"PasteProgramData", [] { LibraryEdits::pasteProgram(4, named("Pasted")); }},
        {"CutProgramData", [] { LibraryEdits::cutProgram(5); }},
        {"ClearProgramData",
         [] {
             LibraryEdits::clearPrograms({1, 2, 3});
         }},
        {"DragInsert", [] { LibraryEdits::movePrograms(swappedOrder()); }},
        {"DragCopy",
         [] {
             LibraryEdits::copyPrograms({{2, 0}, {3, 1}});
         }},
        {"DragCopyPreset",
         [] {
             LibraryEdits::copyPresetPrograms({{7, named("Preset")}});
         }},
        {"DragCopyHistory",
         [] {
             LibraryEdits::copyHistoryPrograms({{7, named("Old")}, {8, named("Older")}});
         }},
        {"SetFavoriteData", [] { LibraryEdits::setFavorite(0, 1, 10); }},
        {"CopyFavoriteData", [] { LibraryEdits::copyFavorite(0, 5, 0, 1); }},
        {"SwapFavoriteData", [] { LibraryEdits::swapFavorites(0, 1, 0, 5); }},
        {"LoadProgram", [] { LibraryEdits::loadProgram(8, named("Loaded")); }},
        {"LoadTuneOct", [] { LibraryEdits::loadOctaveTuning(2, withNote<data::OctaveTuningData>(3)); }},
        {"LoadTuneScale", [] { LibraryEdits::loadScaleTuning(2, withNote<data::ScaleTuningData>(9)); }},
        {"Receive Library",
         []
         {
             auto received = std::make_unique<data::LibraryData>(library());
             received->getProgram(0).setProgramName("Received");
             LibraryEdits::receiveLibrary(*received);
         }},
        {"Import SysEx",
         []
         {
             auto imported = std::make_unique<data::LibraryData>(library());
             imported->getScaleTuning(3).setNote(0, 7);
             LibraryEdits::importSysEx(*imported);
         }},
        {"Take From Synthesizer",
         []
         {
             auto taken = std::make_unique<data::LibraryData>(library());
             taken->getProgram(4).setProgramName("Theirs");
             LibraryEdits::takeFromSynthesizer(*taken);
         }},
        {"Receive Selected Programs",
         []
         {
             // A default library received into programs 6 and 9 still changes bytes, because SetUp
             // renamed every program.
             auto received = std::make_unique<data::LibraryData>();
             LibraryEdits::receivePrograms({6, 9}, *received);
         }},
        {"Receive Tune Oct",
         [] { LibraryEdits::receiveOctaveTuning(4, withNote<data::OctaveTuningData>(5)); }},
        {"Receive Tune Scale",
         [] { LibraryEdits::receiveScaleTuning(4, withNote<data::ScaleTuningData>(7)); }},
        {"PasteTuneOct",
         []
         {
             // The working copy is changed before the commit, so committing it alters the library.
             data::CurrentOctaveTuningData::getInstance()->setNote(2, 4);
             LibraryEdits::commitOctaveTuningEdit(1);
         }},
        {"PasteTuneScale",
         []
         {
             data::CurrentScaleTuningData::getInstance()->setNote(2, 4);
             LibraryEdits::commitScaleTuningEdit(1);
         }},
        {"PasteTuneOct",
         []
         {
             select(3);
             LibraryEdits::pasteSelectedTuning(std::vector<LibraryEdits::TuningEntry>(12, {1, 2, 3}));
         }},
        {"PasteTuneScale",
         []
         {
             select(6 + 5);
             LibraryEdits::pasteSelectedTuning(std::vector<LibraryEdits::TuningEntry>(128, {1, 2, 3}));
         }},
    };

    auto* undoManager = editing::ApplicationUndoManager::getInstance();
    auto* status = editing::DataEditStatus::getInstance();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.undoName);
        // Each case starts from an empty history and a cleared flag. Pending notices are pumped
        // away before the counter is zeroed, so an earlier case cannot add calls to this one.
        undoManager->clearUndoHistory();
        status->setEdited(false);
        test_support::pumpMessages();
        counter.calls = 0;
        const auto before = library().serialize();

        c.edit();
        EXPECT_NE(before, library().serialize());
        EXPECT_TRUE(status->isEdited());
        EXPECT_EQ(c.undoName, undoManager->getUndoDescription());
        // pumpUntil waits for the asynchronous notice. The extra pump afterwards lets any second
        // notice arrive, which makes the count of exactly one meaningful.
        EXPECT_TRUE(test_support::pumpUntil([this] { return counter.calls > 0; }));
        test_support::pumpMessages();
        EXPECT_EQ(1, counter.calls);

        ASSERT_TRUE(undoManager->undo());
        // canUndo being false after one undo shows the whole edit was recorded as a single
        // transaction.
        EXPECT_FALSE(undoManager->canUndo()) << "more than one undo step";
        EXPECT_EQ(before, library().serialize());
        EXPECT_FALSE(status->isEdited());
    }
}

} // namespace
