#pragma once

#include "midi/process/MidiCommunicationProcess.h"
#include "midi/process/MidiCommunicationThread.h"
#include "ui/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ui
{

// Progress and result of one process; opens the ports and runs the process on
// its own thread when first shown.
class MidiCommunicationDialog : public juce::Component,
                                public juce::Button::Listener,
                                public midi::MidiCommunicationProcessObserver,
                                public midi::MidiCommunicationThreadListener,
                                public juce::AsyncUpdater
{
public:
    static constexpr int dialogWidth = 460;
    static constexpr int heightWithoutDetail = 150;
    static constexpr int heightWithDetail = 193;

    explicit MidiCommunicationDialog(midi::MidiCommunicationProcess& process);
    ~MidiCommunicationDialog() override;

    bool isSucceeded() const { return succeeded; }
    // 0 to 1, as the progress bar shows it.
    double getShownProgress() const { return progress; }

    void visibilityChanged() override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void onProcessUpdated() override;
    void onThreadFinished() override;
    // Shows why the ports could not be opened.
    void handleAsyncUpdate() override;

private:
    void start();
    void showOkButton();
    void setHeightFor(bool withDetail);

    midi::MidiCommunicationProcess& process;
    std::unique_ptr<midi::MidiCommunicationThread> thread;
    bool started = false;
    bool succeeded = false;

    DefaultLookAndFeel lookAndFeel;
    juce::Label statusMessage{"StatusMessage"};
    juce::TextEditor detailMessage{"DetailMessage"};
    double progress = 0.0;
    juce::ProgressBar progressBar{progress};
    juce::TextButton cancelButton{"CancelButton"};
    juce::TextButton button{"Button"};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiCommunicationDialog)
};

// Shows the dialog modally and returns 0 when the process succeeded, else 1.
int runCommunicationDialog(const juce::String& title, midi::MidiCommunicationProcess& process);

} // namespace ui
