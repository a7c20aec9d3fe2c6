/*
 * Drives the tuning template and tuning import dialogs through their menu commands, with
 * ModalAnswerer answering each modal window in turn by a step. Each test then checks the titles of
 * the windows shown, the library's tuning bytes or entries, the undo description, and that no
 * modal dialog is left showing. Keyboard map and Scala files are written into a temporary folder
 * before the command runs.
 */
#include "MenuCommandFixture.h"
#include "ModalAnswerer.h"
#include "data/DataCenter.h"
#include "data/FactoryTuningTable.h"
#include "data/TuningEditStatus.h"
#include "editing/ApplicationUndoManager.h"
#include "file/TempFolder.h"
#include "file/scala/ScalaImportData.h"
#include "ui/ApplicationCommandIds.h"
#include "ui/ModalDialogState.h"
#include "ui/dialogs/TuningImportComponent.h"
#include "ui/dialogs/TuningTemplateComponent.h"

#include <cstring>
#include <gtest/gtest.h>

namespace commands = ui;
using test_support::ModalAnswerer;

namespace
{

class TuningDialogProcessorTest : public test_support::MenuCommandFixture
{
protected:
    static data::LibraryData& library() { return data::DataCenter::getInstance()->getLibraryData(); }

    // Runs `action` on the dialog content of the given kind, or closes a dialog of another kind.
    template <typename Content> static ModalAnswerer::Step answer(std::function<void(Content&)> action)
    {
        // Any modal whose content is not of type Content exits with -1, so a wrong window ends
        // instead of waiting for input.
        return [action](juce::Component& modal)
        {
            auto* window = dynamic_cast<juce::DialogWindow*>(&modal);
            if (auto* content =
                    window != nullptr ? dynamic_cast<Content*>(window->getContentComponent()) : nullptr)
                action(*content);
            else
                modal.exitModalState(-1);
        };
    }

    TempFolder files;
};

TEST_F(TuningDialogProcessorTest, TemplateDialogOpensFromItsCommandAndOkKeepsTheChoice)
{
    // ComboBox ids start at 1 because JUCE keeps 0 for no selection, hence ionian + 1 below.
    constexpr int ionian = 8;
    // Selections from 6 up are scale tunings at index selection - 6, so 6 is scale tuning 0, the
    // one compared below.
    data::TuningEditStatus::getInstance()->setSelectedUserTuning(6);
    ModalAnswerer answerer{answer<ui::TuningTemplateComponent>(
        [](ui::TuningTemplateComponent& dialog)
        {
            // Sync notification lets the dialog react to the choice before OK is clicked.
            dialog.getComboBox().setSelectedId(ionian + 1, juce::sendNotificationSync);
            dialog.getOkButton().triggerClick();
        })};
    EXPECT_TRUE(invoke(commands::fileTuningTemplate));

    EXPECT_EQ("Load Tuning Template", answerer.getTitles().joinIntoString("|"));
    EXPECT_EQ(0, answerer.getNumUnexpected());
    EXPECT_EQ(0, std::memcmp(library().getScaleTuning(0).getBytes(),
                             data::FactoryTuningTable::getTemplate(ionian).getBytes(),
                             data::ScaleTuningData::size));
    EXPECT_FALSE(ui::ModalDialogState::getInstance()->isModalDialogShowing());
}

TEST_F(TuningDialogProcessorTest, ImportDialogLoadsAMapThenAScalaFileIntoTheSelectedTuning)
{
    const auto mapFile = files.file("twelve.kbm");
    // A Scala keyboard mapping of 12 keys over notes 0-127, middle note 60, reference 69 at 440
    // Hz, with each degree mapped to itself.
    ASSERT_TRUE(mapFile.replaceWithText("! twelve.kbm\n12\n0\n127\n60\n69\n440.0\n12\n"
                                        "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n"));
    const auto scalaFile = files.file("raised.scl");
    // Twelve degrees where the first is 150 cents instead of 100, 50 cents above the
    // equal-tempered step.
    ASSERT_TRUE(scalaFile.replaceWithText("! raised.scl\n!\nSecond degree raised by a quarter tone\n12\n!\n"
                                          "150.0\n200.0\n300.0\n400.0\n500.0\n600.0\n700.0\n800.0\n"
                                          "900.0\n1000.0\n1100.0\n2/1\n"));

    struct Case
    {
        int selection;
        const char* titles;
        const char* undoName;
        // Note and fraction of the entry the raised second degree lands on.
        std::function<std::pair<int, int>()> raisedEntry;
    };
    // Selection 2 is octave tuning 2, and selection 8 is scale tuning 8 - 6 = 2.
    const Case cases[] = {
        {2, "Import Scala|Import Octave Tuning Map File|Import Scala|Import Octave Tuning File|Import Scala",
         "PasteTuneOct",
         []
         {
             const auto& octave = library().getOctaveTuning(2);
             return std::pair(octave.getNoteOffset(1), octave.getFraction(1));
         }},
        {8, "Import Scala|Import Scale Tuning Map File|Import Scala|Import Scale Tuning File|Import Scala",
         "PasteTuneScale",
         []
         {
             const auto& scale = library().getScaleTuning(2);
             // Key 61 is one above the map's middle note 60, so it carries scale degree 1.
             return std::pair(scale.getNote(61), scale.getFraction(61));
         }},
    };
    for (const auto& c : cases)
    {
        data::TuningEditStatus::getInstance()->setSelectedUserTuning(c.selection);
        juce::String nameBefore;
        juce::String nameAfterMap;
        juce::String nameAfterScala;
        // Five steps in order: dialog (read the label, then import a map), chooser, dialog again
        // (import Scala), chooser, dialog again (OK); the titles show the dialog reopening after
        // each chooser.
        ModalAnswerer answerer{answer<ui::TuningImportComponent>(
                                   [&nameBefore](ui::TuningImportComponent& dialog)
                                   {
                                       nameBefore = dialog.getMapNameLabel().getText();
                                       dialog.getMapImportButton().triggerClick();
                                   }),
                               ModalAnswerer::chooseFile(mapFile),
                               answer<ui::TuningImportComponent>(
                                   [&nameAfterMap](ui::TuningImportComponent& dialog)
                                   {
                                       nameAfterMap = dialog.getMapNameLabel().getText();
                                       dialog.getScalaImportButton().triggerClick();
                                   }),
                               ModalAnswerer::chooseFile(scalaFile),
                               answer<ui::TuningImportComponent>(
                                   [&nameAfterScala](ui::TuningImportComponent& dialog)
                                   {
                                       nameAfterScala = dialog.getMapNameLabel().getText();
                                       dialog.getOkButton().triggerClick();
                                   })};
        EXPECT_TRUE(invoke(commands::fileImportTuningWindow));

        EXPECT_EQ(c.titles, answerer.getTitles().joinIntoString("|"));
        EXPECT_EQ(0, answerer.getNumUnanswered()) << c.selection;
        EXPECT_EQ(0, answerer.getNumUnexpected()) << c.selection;
        // The map stays loaded from one opening of the dialog to the next.
        EXPECT_EQ(c.selection < 6 ? "" : "twelve.kbm", nameBefore) << c.selection;
        EXPECT_EQ("twelve.kbm", nameAfterMap) << c.selection;
        EXPECT_EQ("twelve.kbm", nameAfterScala) << c.selection;
        // The octave tuning holds degree 1 as offset 1, while the scale tuning puts it on key 61 =
        // 1 + 60; in both cases the fraction is 8192.
        EXPECT_EQ(std::pair(1 + (c.selection < 6 ? 0 : 60), 8192), c.raisedEntry()) << c.selection;
        EXPECT_EQ(c.undoName, editing::ApplicationUndoManager::getInstance()->getUndoDescription());
        EXPECT_FALSE(ui::ModalDialogState::getInstance()->isModalDialogShowing());
    }
}

TEST_F(TuningDialogProcessorTest, ImportDialogShowsAFailedMapImportAndForgetsTheOldMap)
{
    const auto goodMap = files.file("good.kbm");
    ASSERT_TRUE(goodMap.replaceWithText("1\n0\n127\n60\n69\n440.0\n1\n0\n"));
    // Loads a valid map first, so that a later failure can be seen to clear it.
    ASSERT_EQ(0, file::ScalaImportData::getInstance()->importKeyboardMap(goodMap));
    const auto brokenMap = files.file("unmapped.kbm");
    // The mapping entry "x" is not a number, so this import fails.
    ASSERT_TRUE(brokenMap.replaceWithText("1\n0\n127\n60\n69\n440.0\n1\nx\n"));

    juce::String nameAfterFailure;
    // Steps: open the map import, pick the broken file, close the error alert with its first
    // button, then read the label and press OK.
    ModalAnswerer answerer{answer<ui::TuningImportComponent>([](ui::TuningImportComponent& dialog)
                                                             { dialog.getMapImportButton().triggerClick(); }),
                           ModalAnswerer::chooseFile(brokenMap), ModalAnswerer::clickAlertButton(0),
                           answer<ui::TuningImportComponent>(
                               [&nameAfterFailure](ui::TuningImportComponent& dialog)
                               {
                                   nameAfterFailure = dialog.getMapNameLabel().getText();
                                   dialog.getOkButton().triggerClick();
                               })};
    EXPECT_TRUE(invoke(commands::fileImportTuningWindow));

    EXPECT_EQ("Import Scala|Import Scale Tuning Map File|Error|Import Scala",
              answerer.getTitles().joinIntoString("|"));
    EXPECT_EQ(0, answerer.getNumUnexpected());
    // The failed import left no map loaded, not even the good one from before.
    EXPECT_EQ("", nameAfterFailure);
}

} // namespace
