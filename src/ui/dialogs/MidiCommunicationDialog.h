#pragma once

#include "midi/process/MidiCommunicationProcess.h"
#include "midi/process/MidiCommunicationThread.h"
#include "ui/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace midi
{

// Progress and result of one process; opens the ports and runs the process on
// its own thread when first shown.
class MidiCommunicationDialog : public juce::Component,
                                public juce::Button::Listener,
                                public MidiCommunicationProcessObserver,
                                public MidiCommunicationThreadListener,
                                public juce::AsyncUpdater
{
public:
    static constexpr int dialogWidth = 460;
    static constexpr int heightWithoutDetail = 150;
    static constexpr int heightWithDetail = 193;

    explicit MidiCommunicationDialog(MidiCommunicationProcess& process);
    ~MidiCommunicationDialog() override;

    bool IsSucceeded() const { return succeeded; }
    // 0 to 1, as the progress bar shows it.
    double GetShownProgress() const { return progress; }

    void visibilityChanged() override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void OnProcessUpdated() override;
    void OnThreadFinished() override;
    // Shows why the ports could not be opened.
    void handleAsyncUpdate() override;

private:
    void start();
    void showOkButton();
    void setHeightFor(bool withDetail);

    MidiCommunicationProcess& process;
    std::unique_ptr<MidiCommunicationThread> thread;
    bool started = false;
    bool succeeded = false;

    x58147_ui::DefaultLookAndFeel lookAndFeel;
    juce::Label statusMessage{"StatusMessage"};
    juce::TextEditor detailMessage{"DetailMessage"};
    double progress = 0.0;
    juce::ProgressBar progressBar{progress};
    juce::TextButton cancelButton{"CancelButton"};
    juce::TextButton button{"Button"};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiCommunicationDialog)
};

// Shows the dialog modally and returns 0 when the process succeeded, else 1.
int RunCommunicationDialog(const juce::String& title, MidiCommunicationProcess& process);

} // namespace midi
