/*
 * Runs the started application through its real window, with a socket peer acting as the
 * synthesizer, and checks what reaches the peer and the undo history. SetUp runs the startup
 * process and pumps messages until it reports completion. The tests then reach the main component,
 * its tuning editor and library scale 0 through singletons. One test shows that switching to the
 * second tab sends scale 0 to the peer, and that a typed note name updates both the scale and the
 * peer. The other feeds raw mouse events to the window and counts the undo steps they leave.
 */
#include "TestSupport.h"
#include "application/ApplicationStartupProcess.h"
#include "application/SocketPeerStartupFixture.h"
#include "data/DataCenter.h"
#include "editing/ApplicationUndoManager.h"
#include "ui/MainAppWindow.h"
#include "ui/MainComponent.h"
#include "ui/TuningPaneComponent.h"

#include <gtest/gtest.h>

using application::ApplicationStartupProcess;
using ui::TuningEditComponent;

namespace
{

// The started program with a socket peer as its synthesizer, its MICROTUNING tab at hand.
class TuningEditorWindowTest : public test_support::SocketPeerStartupFixture
{
protected:
    TuningEditorWindowTest() : SocketPeerStartupFixture(false) {}

    void SetUp() override
    {
        SocketPeerStartupFixture::SetUp();
        // When the base fixture has marked the test skipped, nothing is started and the body does
        // not run.
        if (IsSkipped())
            return;
        process.start({});
        // A fatal failure here stops the test before its body, so no test touches a half-started
        // program.
        ASSERT_TRUE(test_support::pumpUntil([&] { return process.isStartupCompleted(); }));
        test_support::pumpMessages(100);
    }

    static ui::MainComponent& mainComponent()
    {
        return *ui::MainWindowManager::getInstance()->getMainWindow()->getMainComponent();
    }
    static TuningEditComponent& editor() { return mainComponent().getTuningPane()->getEditor(); }
    static data::ScaleTuningData& scale1()
    {
        return data::DataCenter::getInstance()->getLibraryData().getScaleTuning(0);
    }
    bool peerPlays(int entry, int note) const
    {
        // The peer's scale holds three values per entry and only the first is compared; entry 60
        // reads index 180. The result of pumpUntil decides the expectation, so a scale that never
        // arrives fails it.
        return test_support::pumpUntil([&] { return peer->currentScale[size_t(entry) * 3] == note; });
    }

    ApplicationStartupProcess process;
};

TEST_F(TuningEditorWindowTest, ShowingTheTabSendsTheTuningAndTypedValuesFollow)
{
    // Tab 0 is shown first and the note changed while the tuning tab is hidden, so only the later
    // switch to tab 1 can carry 61 to the peer.
    mainComponent().getTabs().setCurrentTabIndex(0);
    test_support::pumpMessages(100);
    scale1().setNote(60, 61);
    mainComponent().getTabs().setCurrentTabIndex(1);
    EXPECT_TRUE(peerPlays(60, 61));

    auto* label = dynamic_cast<juce::Label*>(editor().getNoteBox(0).getChildComponent(0));
    ASSERT_NE(nullptr, label);
    // The synchronous notification runs the label's listeners at once, so the edit reaches the
    // scale before the peer is polled.
    label->setText("D4", juce::sendNotificationSync);
    EXPECT_TRUE(peerPlays(60, 62));
    EXPECT_EQ(62, scale1().getNote(60));
}

TEST_F(TuningEditorWindowTest, ADragAndAWheelStepInTheWindowAreOneUndoStepEach)
{
    mainComponent().getTabs().setCurrentTabIndex(1);
    test_support::pumpMessages(100);
    auto* undoManager = editing::ApplicationUndoManager::getInstance();
    // With an empty history, the two undos and canUndo() at the end prove that exactly two steps
    // were recorded.
    undoManager->clearUndoHistory();
    test_support::pumpMessages();

    auto& box = editor().getCentBox(0);
    auto* peerOfWindow = box.getPeer();
    ASSERT_NE(nullptr, peerOfWindow);
    // handleMouseEvent takes positions in the peer component's space, so the box centre is
    // converted from the box's own space.
    const auto start =
        peerOfWindow->getComponent().getLocalPoint(&box, box.getLocalBounds().getCentre()).toFloat();
    juce::int64 time = juce::Time::currentTimeMillis();
    const auto send = [&](juce::Point<float> position, juce::ModifierKeys mods)
    {
        // Each event is 20 ms later than the last, and the global modifiers match the button state
        // that components may read.
        juce::ModifierKeys::currentModifiers = mods;
        peerOfWindow->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, position, mods,
                                       juce::MouseInputSource::defaultPressure,
                                       juce::MouseInputSource::defaultOrientation, time += 20);
    };
    const juce::ModifierKeys pressed(juce::ModifierKeys::leftButtonModifier);
    send(start, {});
    send(start, pressed);
    for (int dy = 4; dy <= 60; dy += 4)
        send(start.translated(0.0f, static_cast<float>(-dy)), pressed);
    send(start.translated(0.0f, -60.0f), {});
    test_support::pumpMessages(100);

    const auto cents = juce::roundToInt(box.getValue());
    EXPECT_GT(cents, 10);
    // 100 cents map to 16384 units, rounded half up; for example, 25 cents gives (409600 + 50) /
    // 100 = 4096.
    EXPECT_EQ((cents * 16384 + 50) / 100, scale1().getFraction(60));
    EXPECT_EQ("PasteTuneScale", undoManager->getUndoDescription());

    // A wheel step is a gesture of its own.
    juce::MouseWheelDetails wheel{};
    wheel.deltaY = 0.1f;
    peerOfWindow->handleMouseWheel(juce::MouseInputSource::InputSourceType::mouse, start, time += 20, wheel);
    test_support::pumpMessages(100);
    EXPECT_EQ(cents + 1, juce::roundToInt(box.getValue()));
    EXPECT_EQ(((cents + 1) * 16384 + 50) / 100, scale1().getFraction(60));

    // Undoing both steps must leave entry 60 at the fraction 0 it had before the drag.
    undoManager->undo();
    undoManager->undo();
    EXPECT_FALSE(undoManager->canUndo());
    EXPECT_EQ(0, scale1().getFraction(60));
}

} // namespace
