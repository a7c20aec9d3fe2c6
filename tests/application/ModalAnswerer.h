#pragma once

#include "ui/dialogs/AlertDialogComponent.h"
#include "ui/dialogs/MidiCommunicationDialog.h"

#include <deque>
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <optional>

namespace test_support
{

// The first component of type T under `parent`, depth first.
template <typename T> T* findChild(juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
        if (auto* found = findChild<T>(*child))
            return found;
    }
    return nullptr;
}

// Answers the modal dialogs a command opens, one step per dialog in order, from
// a timer that runs inside their modal loops. A dialog beyond the steps, or one
// still showing long after its answer, is counted and closed, so a test never
// hangs on it.
class ModalAnswerer : private juce::Timer
{
public:
    using Step = std::function<void(juce::Component& modal)>;

    explicit ModalAnswerer(std::initializer_list<Step> stepsToTake) : steps(stepsToTake) { startTimer(10); }
    ~ModalAnswerer() override { stopTimer(); }

    // The names (window titles) of the dialogs seen, in order.
    const juce::StringArray& getTitles() const { return titles; }
    int getNumUnanswered() const { return static_cast<int>(steps.size()); }
    int getNumUnexpected() const { return unexpected; }

    // Lets communication dialogs that end by themselves (a file read behind one) run
    // without a step of their own, as they may close before the answerer looks; one
    // that still shows long after it opened is counted and closed.
    void letProgressDialogsRun() { passProgress = true; }

    // Clicks button `index` of an alert: 0 Yes (or OK), 1 No, 2 Cancel.
    static Step clickAlertButton(int index)
    {
        return [index](juce::Component& modal)
        {
            auto* window = dynamic_cast<juce::DialogWindow*>(&modal);
            auto* alert = window != nullptr
                              ? dynamic_cast<ui::AlertDialogComponent*>(window->getContentComponent())
                              : nullptr;
            if (alert != nullptr)
                alert->getButton(index).triggerClick();
            else
                modal.exitModalState(-1);
        };
    }

    // Types a file name into the framework's own file chooser and confirms it as
    // its Open or Save button does, without the question before overwriting.
    static Step chooseFile(const juce::File& file)
    {
        return [file](juce::Component& modal)
        {
            auto* browser = findChild<juce::FileBrowserComponent>(modal);
            if (browser == nullptr)
            {
                modal.exitModalState(-1);
                return;
            }
            browser->setRoot(file.getParentDirectory());
            browser->setFileName(file.getFileName());
            modal.exitModalState(1);
        };
    }

    static Step cancel()
    {
        return [](juce::Component& modal) { modal.exitModalState(0); };
    }

private:
    void timerCallback() override
    {
        const auto now = juce::Time::getMillisecondCounter();
        if (answering && !isModal(lastAnswered.getComponent()))
        {
            // The modal loop of a dialog that has ended goes on dispatching for up to 20 ms,
            // so the code that opened it, and the dialog under it, go on only after that;
            // that code deletes the dialog before it goes on, which a loaded machine may delay.
            if (!endedAt.has_value())
                endedAt = now;
            if (now - *endedAt < settleMilliseconds ||
                (lastAnswered != nullptr && now - *endedAt < deletionMilliseconds))
                return;
        }
        auto* modal = juce::Component::getCurrentlyModalComponent();
        if (modal == nullptr)
            return;
        if (passProgress && findChild<ui::MidiCommunicationDialog>(*modal) != nullptr)
        {
            if (modal != passing.getComponent())
            {
                passing = modal;
                passingSince = now;
            }
            else if (now - passingSince > stuckMilliseconds)
            {
                ++unexpected;
                modal->exitModalState(1);
            }
            return;
        }
        if (modal == lastAnswered.getComponent())
        {
            // An answer that opened nothing and closed nothing would leave the test waiting forever.
            if (now - answeredAt > stuckMilliseconds)
            {
                ++unexpected;
                modal->exitModalState(0);
            }
            return;
        }
        lastAnswered = modal;
        answering = true;
        endedAt.reset();
        answeredAt = now;
        titles.add(modal->getName());
        if (steps.empty())
        {
            ++unexpected;
            modal->exitModalState(0);
            return;
        }
        const auto step = steps.front();
        steps.pop_front();
        step(*modal);
    }

    static bool isModal(juce::Component* component)
    {
        return component != nullptr && component->isCurrentlyModal(false);
    }

    static constexpr juce::uint32 settleMilliseconds = 60;
    static constexpr juce::uint32 deletionMilliseconds = 2000;
    static constexpr juce::uint32 stuckMilliseconds = 10000;

    std::deque<Step> steps;
    juce::Component::SafePointer<juce::Component> lastAnswered;
    bool answering = false;
    std::optional<juce::uint32> endedAt;
    juce::uint32 answeredAt = 0;
    juce::StringArray titles;
    int unexpected = 0;
    bool passProgress = false;
    juce::Component::SafePointer<juce::Component> passing;
    juce::uint32 passingSince = 0;
};

} // namespace test_support
