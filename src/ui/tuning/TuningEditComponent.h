#pragma once

#include "data/DataChangeBroadcaster.h"
#include "midi/communication/KeyboardGuideDisplayComponentListener.h"
#include "midi/communication/NoteOnOffReceiver.h"
#include "ui/ImageTextButton.h"
#include "ui/tuning/KeyboardDisplayComponent.h"
#include "ui/tuning/KeyboardGuideDisplayComponent.h"
#include "ui/tuning/OctaveGuideDisplayComponent.h"
#include "ui/tuning/TuningEditorSlider.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ui
{

// The tuning editor on the "MICROTUNING" tab: the twelve user tuning buttons,
// a one-octave keyboard whose keys carry a note box and a cent box each, the
// octave blocks that pick which twelve notes of a user scale are shown, and the
// lamps of the keys held on the synthesizer. Every finished gesture on a box is
// one undo step; the edit buffer is stored back and sent on every refresh.
class TuningEditComponent : public juce::Component,
                            public juce::AsyncUpdater,
                            public data::DataChangeObserver,
                            public KeyboardDisplayComponentListener,
                            public midi::KeyboardGuideDisplayComponentListener,
                            public juce::Slider::Listener,
                            public juce::Button::Listener,
                            public juce::ChangeListener,
                            public juce::KeyListener
{
public:
    static constexpr int width = 790;
    static constexpr int height = 450;
    static constexpr int numKeys = 12;
    static constexpr int numOctaves = 11;
    static constexpr int initialOctave = 5;
    static constexpr int numNotes = 128;
    static constexpr int numTuningButtons = 12;
    static constexpr int tuningTabIndex = 1;
    static constexpr juce::uint32 selectedLabelColour = 0xffffffff;
    static constexpr juce::uint32 otherLabelColour = 0x80ffffff;

    enum CommandButton
    {
        receiveButton,
        writeButton,
        initializeButton,
        templateButton,
        numCommandButtons
    };

    TuningEditComponent();
    ~TuningEditComponent() override;

    // Loads user tuning n (0-5 octaves, 6-11 scales) and makes every later refresh store it back.
    void selectUserTuning(int number);
    // The octave range shown while a user scale is selected, 0-10.
    int getSelectedOctave() const { return selectedOctave; }
    // As a click on octave block i.
    void selectOctave(int octave);
    // Equal temperament for the selected user tuning, one undo step.
    void initializeTuning();
    // Re-reads the colour scheme for the value boxes.
    void refreshColourScheme();

    TuningEditorSlider& getNoteBox(int key) { return *noteBoxes[static_cast<size_t>(key)]; }
    TuningEditorSlider& getCentBox(int key) { return *centBoxes[static_cast<size_t>(key)]; }
    ImageTextButton& getTuningButton(int number) { return tuningButtons[static_cast<size_t>(number)]; }
    ImageTextButton& getCommandButton(int index) { return commandButtons[static_cast<size_t>(index)]; }
    KeyboardDisplayComponent& getOctaveBlock(int octave)
    {
        return *octaveBlocks[static_cast<size_t>(octave)];
    }
    juce::Label& getOctaveLabel(int octave) { return octaveLabels[static_cast<size_t>(octave)]; }
    OctaveGuideDisplayComponent& getKeyLamp(int pitchClass)
    {
        return *keyLamps[static_cast<size_t>(pitchClass)];
    }
    KeyboardGuideDisplayComponent& getNoteLamp(int note) { return *noteLamps[static_cast<size_t>(note)]; }
    midi::NoteOnOffReceiver& getNoteReceiver() { return noteReceiver; }

    void paint(juce::Graphics&) override;

    // The refresh: reloads the boxes and stores the edit buffer back.
    void handleAsyncUpdate() override;
    void dataChanged() override;
    void keyboardDisplayComponentClicked(int octave) override;
    void keyboardGuideNoteChanged(int note) override;
    void sliderValueChanged(juce::Slider*) override;
    void sliderDragStarted(juce::Slider*) override;
    void sliderDragEnded(juce::Slider*) override;
    void buttonClicked(juce::Button*) override;
    // The main window's tab bar: showing this tab sends the tuning being edited.
    void changeListenerCallback(juce::ChangeBroadcaster*) override;
    using juce::Component::keyPressed;
    // Left and Right move the octave range of a user scale.
    bool keyPressed(const juce::KeyPress&, juce::Component* originator) override;

private:
    struct BoxOfKey
    {
        int key = -1;
        bool isNote = false;
    };

    static bool isUserScaleSelected();
    int entryOfKey(int key) const;
    BoxOfKey findBox(const juce::Slider* slider) const;
    bool isNoteAtMinimum(int key) const;
    // Whether the key's entry in the edit buffer differs from the tuning last stored.
    bool isEntryEdited(int key) const;

    void applyBoxRanges();
    void loadBoxes();
    template <typename Current> void loadBoxes(Current& current);
    // Lights the block and the label of the selected octave range, none while a user octave is selected.
    void showSelectedOctave();
    void updateTuningButtonImages();
    void storeBackIntoLibrary();
    void clearPitchClassLamps();
    void repaintLamps();

    void storeBox(const BoxOfKey& box, bool commit);
    void storeCents(int entry, int cents);
    void storeNote(int entry, int shownNote);
    void commitEdit();

    // Before the lamps, which read it.
    midi::NoteOnOffReceiver noteReceiver;
    std::array<ImageTextButton, numCommandButtons> commandButtons;
    std::array<ImageTextButton, numTuningButtons> tuningButtons;
    std::array<std::unique_ptr<TuningEditorSlider>, numKeys> noteBoxes;
    std::array<std::unique_ptr<TuningEditorSlider>, numKeys> centBoxes;
    std::array<std::unique_ptr<KeyboardDisplayComponent>, numOctaves> octaveBlocks;
    std::array<juce::Label, numOctaves> octaveLabels;
    std::array<std::unique_ptr<OctaveGuideDisplayComponent>, numKeys> keyLamps;
    std::array<std::unique_ptr<KeyboardGuideDisplayComponent>, numNotes> noteLamps;
    juce::Image litButton;
    juce::Image unlitButton;

    int selectedOctave = initialOctave;
    bool darkScheme = false;
    // Set by every store into the edit buffer; cleared when a gesture ends.
    bool changed = false;
    // Once a user tuning has been selected, every refresh stores the buffer back.
    bool storeOnRefresh = false;
    double gestureStartValue = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TuningEditComponent)
};

} // namespace ui
