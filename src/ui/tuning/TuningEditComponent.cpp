/*
 * Builds and runs the tuning editor, where each key's note and cent boxes edit one entry of the
 * selected user tuning's edit buffer. Selecting a tuning or an octave sets the box ranges and
 * marks dead boxes. The asynchronous refresh then reloads the boxes from the buffer and, once a
 * tuning has been selected, stores the buffer back into the library. Each slider step writes the
 * buffer through storeBox, storeCents and storeNote, and the end of a drag commits the edit and
 * schedules a refresh. Held notes reach the lamps through the note receiver, which calls back with
 * the note to repaint.
 */
#include "ui/tuning/TuningEditComponent.h"

#include "data/SelectedTuning.h"
#include "data/TuningEditStatus.h"
#include "editing/LibraryEdits.h"
#include "ui/ApplicationCommandIds.h"
#include "ui/ApplicationCommandsHook.h"
#include "ui/BuiltInImages.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/FontLibrary.h"

namespace ui
{

namespace
{

using data::SelectedTuning;
using data::TuningEditStatus;

constexpr int buttonWidth = 80;
constexpr int buttonHeight = 24;
// Column of each tuning button, indexed by the tuning's index; scales sit on the scaleButtonY row
// and octaves on the octaveButtonY row.
constexpr int tuningButtonX[6] = {55, 148, 241, 335, 428, 521};
constexpr int scaleButtonY = 40;
constexpr int octaveButtonY = 104;
constexpr int firstUserScale = TuningEditStatus::firstUserScale;

// Text, vertical position and command of one command button.
struct CommandPlacement
{
    const char* text;
    int y;
    int command; // 0: no command, the editor's own
};

// Kept in the order of the CommandButton enum, because commandButtons[i] is set up from
// commandPlacements[i]. INITIALIZE has no command and is handled by buttonClicked.
const CommandPlacement commandPlacements[] = {
    {"RECEIVE", 163, midiReceiveTuning},
    {"WRITE", 198, midiWriteTuning},
    {"INITIALIZE", 286, 0},
    {"TEMPLATE", 325, fileTuningTemplate},
};
constexpr int commandButtonX = 521;

// Black keys are pitch classes 1, 3, 6, 8 and 10; their boxes sit on the upper rows.
constexpr bool isBlackKey(int key)
{
    return key == 1 || key == 3 || key == 6 || key == 8 || key == 10;
}
// Each cent box starts 3 pixels left of its note box, which centres the 38-wide cent box on the
// 32-wide note box.
constexpr int noteBoxX[12] = {72, 97, 136, 175, 200, 264, 289, 328, 360, 392, 431, 456};
constexpr int centBoxX[12] = {69, 94, 133, 172, 197, 261, 286, 325, 357, 389, 428, 453};
constexpr int noteBoxWidth = 32;
constexpr int centBoxWidth = 38;
constexpr int boxHeight = 18;

constexpr int keyboardX = 55;
constexpr int keyboardY = 163;
constexpr int blockY = 364;
constexpr int labelY = 385;
constexpr int labelWidth = 27;
constexpr int labelHeight = 15;

// The background picture is drawn centred in this area.
const juce::Rectangle<float> pictureArea(55.0f, 0.0f, 545.0f, 349.0f);

constexpr int centsPerSemitone = 100;
// An entry's fine tuning is a fraction of 1/16384 semitone, split into two 7-bit halves (CentH *
// 128 + CentL) by storeCents.
constexpr int fractionsPerSemitone = 16384;

// Reads a 7-bit two's complement offset: 0-63 stay as they are, and 64-127 become -64 to -1, so
// 116 reads as -12.
int signedNote(int note)
{
    return note >= 64 ? note - 128 : note;
}

} // namespace

// Members are built before selectUserTuning runs, because it repaints the key lamps and reads the
// boxes.
TuningEditComponent::TuningEditComponent()
{
    setName("TuningEditor");
    setWantsKeyboardFocus(true);
    darkScheme = DefaultLookAndFeel::isDarkScheme();
    litButton = ui::BuiltInImages::get("ButtonLit");
    unlitButton = ui::BuiltInImages::get("ButtonUnlit");
    const auto buttonFont = ui::FontLibrary::getInstance()->getFont("HeaderModeButton");

    // Translucent colour laid over the button image in its hover and pressed states.
    const juce::Colour overlay(0x25e4e4e4);
    for (size_t i = 0; i < commandButtons.size(); ++i)
    {
        auto& button = commandButtons[i];
        button.setButtonText(juce::translate(commandPlacements[i].text));
        button.setImages(false, true, false, unlitButton, 1.0f, {}, unlitButton, 1.0f, overlay, litButton,
                         1.0f, overlay);
        button.setTextFont(buttonFont);
        button.setBounds(commandButtonX, commandPlacements[i].y, buttonWidth, buttonHeight);
        addAndMakeVisible(button);
    }
    // Only INITIALIZE is handled here; the other command buttons trigger their commands through
    // the command manager below.
    commandButtons[initializeButton].addListener(this);

    for (int number = 0; number < numTuningButtons; ++number)
    {
        auto& button = tuningButtons[static_cast<size_t>(number)];
        // The label and the column come from the tuning's index, and the row from whether it is a
        // scale, so each row is numbered from 1.
        const SelectedTuning tuning(number);
        button.setButtonText(juce::String(tuning.getIndex() + 1));
        button.setTextFont(buttonFont);
        button.setBounds(tuningButtonX[tuning.getIndex()], tuning.isScale() ? scaleButtonY : octaveButtonY,
                         buttonWidth, buttonHeight);
        button.addListener(this);
        addAndMakeVisible(button);
    }

    for (int key = 0; key < numKeys; ++key)
    {
        const auto black = isBlackKey(key);
        auto& note = noteBoxes[static_cast<size_t>(key)];
        // Starts in scale-note display; applyBoxRanges switches it when an octave tuning is
        // selected.
        note = std::make_unique<TuningEditorSlider>(TuningEditorSlider::Display::scaleNote);
        note->setName("NoteBox" + juce::String(key));
        note->setBounds(noteBoxX[key], black ? 208 : 288, noteBoxWidth, boxHeight);
        auto& cent = centBoxes[static_cast<size_t>(key)];
        cent = std::make_unique<TuningEditorSlider>(TuningEditorSlider::Display::cent);
        cent->setName("CentBox" + juce::String(key));
        cent->setBounds(centBoxX[key], black ? 240 : 320, centBoxWidth, boxHeight);
        for (auto* box : {note.get(), cent.get()})
        {
            box->setDarkScheme(darkScheme);
            box->addListener(this);
            addAndMakeVisible(*box);
        }
    }

    for (int octave = 0; octave < numOctaves; ++octave)
    {
        // The blocks lie side by side from keyboardX, one block width apart.
        const auto x = keyboardX + KeyboardDisplayComponent::width * octave;
        auto& block = octaveBlocks[static_cast<size_t>(octave)];
        block = std::make_unique<KeyboardDisplayComponent>(octave);
        block->setBounds(x, blockY, KeyboardDisplayComponent::width, KeyboardDisplayComponent::height);
        block->addListener(this);
        addAndMakeVisible(*block);
        auto& label = octaveLabels[static_cast<size_t>(octave)];
        // Block 0 is labelled "C-1", block 1 "C 0", and so on up to block 10 as "C 9".
        label.setText(octave == 0 ? "C-1" : "C " + juce::String(octave - 1), juce::dontSendNotification);
        label.setBorderSize({});
        label.setBounds(x, labelY, labelWidth, labelHeight);
        // Labels sit on the blocks and pass clicks through to them.
        label.setInterceptsMouseClicks(false, false);
        addAndMakeVisible(label);
    }
    for (int pitchClass = 0; pitchClass < numKeys; ++pitchClass)
    {
        auto& lamp = keyLamps[static_cast<size_t>(pitchClass)];
        lamp = std::make_unique<OctaveGuideDisplayComponent>(pitchClass, noteReceiver);
        lamp->setBounds(keyboardX, keyboardY, OctaveGuideDisplayComponent::width,
                        OctaveGuideDisplayComponent::height);
        // Behind the boxes, which sit on the keys.
        addChildComponent(*lamp, 0);
        // addChildComponent leaves the lamp hidden, so it is shown here.
        lamp->setVisible(true);
    }
    for (int note = 0; note < numNotes; ++note)
    {
        auto& lamp = noteLamps[static_cast<size_t>(note)];
        lamp = std::make_unique<KeyboardGuideDisplayComponent>(note, noteReceiver);
        // Each note lamp covers the block that holds the note: note 61 lies in block 61 / 12 = 5.
        lamp->setBounds(octaveBlocks[static_cast<size_t>(note / numKeys)]->getBounds());
        addAndMakeVisible(*lamp);
    }

    // Without an installed hook, no command button except INITIALIZE is bound to anything.
    if (auto* commands = ui::ApplicationCommandsHook::getInstalled())
        for (size_t i = 0; i < commandButtons.size(); ++i)
            if (commandPlacements[i].command != 0)
                commandButtons[i].setCommandToTrigger(&commands->getCommandManager(),
                                                      commandPlacements[i].command, false);
    data::DataChangeBroadcaster::getInstance()->addListener(this);
    addKeyListener(this);
    // The receiver gets the guide octave before the first selection, and it is registered last,
    // once every lamp it repaints exists.
    noteReceiver.setGuideOctave(selectedOctave);
    selectUserTuning(firstUserScale);
    noteReceiver.addListener(this);
    setSize(width, height);
}

// Listeners are removed and any queued refresh is cancelled before the members they touch are
// destroyed.
TuningEditComponent::~TuningEditComponent()
{
    noteReceiver.removeListener(this);
    removeKeyListener(this);
    if (auto* broadcaster = data::DataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener(this);
    cancelPendingUpdate();
}

bool TuningEditComponent::isUserScaleSelected()
{
    return SelectedTuning::current().isScale();
}

// The status is set first; the buffer is then loaded from the library, and the boxes are filled
// later by the refresh, not here.
void TuningEditComponent::selectUserTuning(int number)
{
    TuningEditStatus::getInstance()->setSelectedUserTuning(number);
    SelectedTuning(number).loadIntoEditBuffer();
    applyBoxRanges();
    if (isUserScaleSelected())
        clearPitchClassLamps();
    updateTuningButtonImages();
    // From now on every refresh also writes the edit buffer back to the library.
    storeOnRefresh = true;
    triggerAsyncUpdate();
}

// While an octave tuning is selected, the octave is left unchanged and only the boxes are
// reloaded. For a scale the value is clamped, so 12 becomes 10.
void TuningEditComponent::selectOctave(int octave)
{
    if (isUserScaleSelected())
    {
        selectedOctave = juce::jlimit(0, numOctaves - 1, octave);
        noteReceiver.setGuideOctave(selectedOctave);
    }
    applyBoxRanges();
    loadBoxes();
    showSelectedOctave();
    // Pitch-class lamps lit for keys of the old range are put out, since their release cannot
    // reach them.
    if (isUserScaleSelected())
        clearPitchClassLamps();
}

// Resets the edit buffer; the refresh then reloads the boxes and stores the buffer back.
void TuningEditComponent::initializeTuning()
{
    SelectedTuning::current().withCurrent([](auto& current) { current.initializeEditBuffer(); });
    triggerAsyncUpdate();
}

// Does nothing when the scheme has not changed.
void TuningEditComponent::refreshColourScheme()
{
    const auto dark = DefaultLookAndFeel::isDarkScheme();
    if (dark == darkScheme)
        return;
    darkScheme = dark;
    for (int key = 0; key < numKeys; ++key)
    {
        getNoteBox(key).setDarkScheme(dark);
        getCentBox(key).setDarkScheme(dark);
    }
    repaint();
}

void TuningEditComponent::paint(juce::Graphics& g)
{
    g.drawImage(BuiltInImages::getForScheme("TuningEditor", darkScheme), pictureArea,
                juce::RectanglePlacement::centred);
}

// Reloading also recomputes each entry's display flag before the buffer is stored back.
void TuningEditComponent::handleAsyncUpdate()
{
    loadBoxes();
    showSelectedOctave();
    if (storeOnRefresh)
        storeBackIntoLibrary();
}

// Any data change reselects the current user tuning, which reloads its buffer from the library and
// schedules a refresh.
void TuningEditComponent::dataChanged()
{
    selectUserTuning(TuningEditStatus::getInstance()->getSelectedUserTuning());
}

void TuningEditComponent::keyboardDisplayComponentClicked(int octave)
{
    grabKeyboardFocus();
    selectOctave(octave);
}

// Note 61 repaints key lamp 1 and note lamp 61.
void TuningEditComponent::keyboardGuideNoteChanged(int note)
{
    getKeyLamp(note % numKeys).repaint();
    getNoteLamp(note).repaint();
}

void TuningEditComponent::buttonClicked(juce::Button* button)
{
    if (button == &commandButtons[initializeButton])
    {
        initializeTuning();
        return;
    }
    for (int number = 0; number < numTuningButtons; ++number)
        if (button == &tuningButtons[static_cast<size_t>(number)])
            selectUserTuning(number);
}

// Only the tab bar changing to the tuning tab matters. Transmission resumes, the buffer is
// reloaded, and held notes are forgotten so that no stale lamp stays lit.
void TuningEditComponent::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    auto* bar = dynamic_cast<juce::TabbedButtonBar*>(source);
    if (bar == nullptr || bar->getCurrentTabIndex() != tuningTabIndex)
        return;
    TuningEditStatus::getInstance()->setTransmissionPaused(false);
    SelectedTuning::current().loadIntoEditBuffer();
    if (isUserScaleSelected())
        noteReceiver.clearPitchClasses();
    noteReceiver.clearNotes();
    repaintLamps();
}

bool TuningEditComponent::keyPressed(const juce::KeyPress& key, juce::Component*)
{
    const auto code = key.getKeyCode();
    if (code != juce::KeyPress::leftKey && code != juce::KeyPress::rightKey)
        return false;
    const auto modifiers = key.getModifiers();
    if (modifiers.isShiftDown() || modifiers.isCtrlDown() || modifiers.isAltDown())
        return false;
    if (!isShowing() || !hasKeyboardFocus(true) || !isUserScaleSelected())
        return false;
    const auto octave =
        juce::jlimit(0, numOctaves - 1, selectedOctave + (code == juce::KeyPress::rightKey ? 1 : -1));
    // As a block click, which forgets the keys held in the old range: their release lies outside the new
    // one and could not put their lamps out. At the end of the range nothing moves and they stay lit.
    if (octave != selectedOctave)
        selectOctave(octave);
    // The refresh runs and the key is consumed even when the range is already at its end.
    triggerAsyncUpdate();
    return true;
}

// For a scale the key maps into the selected octave range: octave 5, key 3 gives entry 63, and
// octave 10, key 8 gives 128, which lies past the last note. For an octave tuning the key is the
// entry.
int TuningEditComponent::entryOfKey(int key) const
{
    return isUserScaleSelected() ? selectedOctave * numKeys + key : key;
}

// Returns key -1 for a slider that is none of the boxes.
TuningEditComponent::BoxOfKey TuningEditComponent::findBox(const juce::Slider* slider) const
{
    for (int key = 0; key < numKeys; ++key)
    {
        if (slider == noteBoxes[static_cast<size_t>(key)].get())
            return {key, true};
        if (slider == centBoxes[static_cast<size_t>(key)].get())
            return {key, false};
    }
    return {};
}

// Compares rounded values; the minimum is 0 for a scale and -12 for an octave.
bool TuningEditComponent::isNoteAtMinimum(int key) const
{
    const auto& box = *noteBoxes[static_cast<size_t>(key)];
    return juce::roundToInt(box.getValue()) == juce::roundToInt(box.getMinimum());
}

// Scale notes range 0-127 and octave offsets -12 to 23. Keys whose entry lies past note 127 (keys
// 8-11 in octave range 10) are made dead.
void TuningEditComponent::applyBoxRanges()
{
    const auto scale = isUserScaleSelected();
    for (auto& box : noteBoxes)
    {
        box->setDisplay(scale ? TuningEditorSlider::Display::scaleNote
                              : TuningEditorSlider::Display::octaveNote);
        box->setRange(scale ? 0.0 : -12.0, scale ? 127.0 : 23.0, 1.0);
        box->updateText();
    }
    for (int key = 0; key < numKeys; ++key)
    {
        const auto dead = entryOfKey(key) >= numNotes;
        getNoteBox(key).setDead(dead);
        getCentBox(key).setDead(dead);
    }
}

void TuningEditComponent::loadBoxes()
{
    SelectedTuning::current().withCurrent([this](auto& current) { loadBoxes(current); });
}

// Rounds the fraction to whole cents: 8192 gives (819200 + 8192) / 16384 = 50, so the key shows
// the next note with -50 cents. 16383 gives 100, which shows as 0 on the next note.
template <typename Current> void TuningEditComponent::loadBoxes(Current& current)
{
    for (int key = 0; key < numKeys; ++key)
    {
        const auto entry = entryOfKey(key);
        if (entry >= numNotes)
            continue;
        auto cents =
            (current.getFraction(entry) * centsPerSemitone + fractionsPerSemitone / 2) / fractionsPerSemitone;
        // Octave tunings store their offset as 7 bits, so it is read back signed.
        const auto note = isUserScaleSelected() ? current.getNote(entry) : signedNote(current.getNote(entry));
        // 50 cents or more show as negative cents on the note above, unless there is no note
        // above: the top note keeps its own name and shows its cents as they are.
        const auto onTopNote = note >= juce::roundToInt(getNoteBox(key).getMaximum());
        const auto flag = cents >= centsPerSemitone / 2 && !onTopNote;
        if (flag)
            cents -= centsPerSemitone;
        // The flag is kept in the buffer so that storeNote knows the shown note is one above the
        // stored one.
        current.setDisplayFlag(entry, flag);
        auto& centBox = getCentBox(key);
        // Cent boxes take -50 to 49, and -50 to 100 on the top note, which cannot roll over to a
        // note above.
        centBox.setRange(-centsPerSemitone / 2, onTopNote ? centsPerSemitone : centsPerSemitone / 2 - 1, 1.0);
        getNoteBox(key).setValue(note + (flag ? 1 : 0), juce::dontSendNotification);
        centBox.setValue(cents, juce::dontSendNotification);
    }
}

// Also used for octave tunings, where every block is unlit and every label dimmed.
void TuningEditComponent::showSelectedOctave()
{
    const auto scale = isUserScaleSelected();
    for (auto& block : octaveBlocks)
        block->setLit(scale && block->getOctave() == selectedOctave);
    for (int octave = 0; octave < numOctaves; ++octave)
        getOctaveLabel(octave).setColour(
            juce::Label::textColourId,
            juce::Colour(scale && octave == selectedOctave ? selectedLabelColour : otherLabelColour));
}

// The selected tuning's button shows the lit image in every state and the rest show the unlit one.
void TuningEditComponent::updateTuningButtonImages()
{
    const auto selected = TuningEditStatus::getInstance()->getSelectedUserTuning();
    for (int number = 0; number < numTuningButtons; ++number)
    {
        const auto& image = number == selected ? litButton : unlitButton;
        tuningButtons[static_cast<size_t>(number)].setImages(false, true, false, image, 1.0f, {}, image, 1.0f,
                                                             {}, image, 1.0f, {});
    }
}

void TuningEditComponent::storeBackIntoLibrary()
{
    SelectedTuning::current().storeEditBuffer();
}

// Clears the receiver's held pitch classes and repaints each key lamp so it goes out.
void TuningEditComponent::clearPitchClassLamps()
{
    noteReceiver.clearPitchClasses();
    for (auto& lamp : keyLamps)
        lamp->repaint();
}

void TuningEditComponent::repaintLamps()
{
    for (auto& lamp : keyLamps)
        lamp->repaint();
    for (auto& lamp : noteLamps)
        lamp->repaint();
}

// Remembered so that sliderDragEnded can tell whether the gesture changed anything.
void TuningEditComponent::sliderDragStarted(juce::Slider* slider)
{
    gestureStartValue = slider->getValue();
}

// Compares the note and both cent halves of the buffer with the stored copy; a dead entry counts
// as unedited.
bool TuningEditComponent::isEntryEdited(int key) const
{
    const auto entry = entryOfKey(key);
    if (entry >= numNotes)
        return false;
    return SelectedTuning::current().withCurrent(
        [entry](const auto& data)
        {
            const auto& stored = data.getCurrentCopy();
            return data.getNote(entry) != stored.getNote(entry) ||
                   data.getCentH(entry) != stored.getCentH(entry) ||
                   data.getCentL(entry) != stored.getCentL(entry);
        });
}

// Every step is written into the buffer but not committed; the commit waits for the end of the
// drag.
void TuningEditComponent::sliderValueChanged(juce::Slider* slider)
{
    const auto box = findBox(slider);
    if (box.key >= 0)
        storeBox(box, false);
}

// After a commit, the refresh reloads the boxes, so 50 cents turns into -50 on the next note.
void TuningEditComponent::sliderDragEnded(juce::Slider* slider)
{
    const auto box = findBox(slider);
    if (box.key < 0)
        return;
    // A drag may come back to its start after a step stored something (negative cents at the
    // lowest note become 0), so the entry itself is compared as well.
    if (slider->getValue() != gestureStartValue || isEntryEdited(box.key))
        storeBox(box, true);
    if (changed)
    {
        changed = false;
        triggerAsyncUpdate();
    }
}

// Cents are stored before the note because storeNote reads the display flag that storeCents sets.
// Negative cents on the lowest note become 0, since no note lies below: scale note 0 with -20
// cents stores 0 cents.
void TuningEditComponent::storeBox(const BoxOfKey& box, bool commit)
{
    const auto entry = entryOfKey(box.key);
    if (entry >= numNotes)
        return;
    const auto cents = juce::roundToInt(getCentBox(box.key).getValue());
    if (box.isNote)
    {
        if (isNoteAtMinimum(box.key) && cents < 0)
            storeCents(entry, 0);
    }
    else
    {
        storeCents(entry, cents < 0 && isNoteAtMinimum(box.key) ? 0 : cents);
    }
    storeNote(entry, juce::roundToInt(getNoteBox(box.key).getValue()));
    if (commit)
        commitEdit();
}

// A negative value is stored as a positive fraction of the note below, with the flag set. For -30:
// (70 * 16384 + 50) / 100 = 11469, which gives CentH 89 and CentL 77. On the top note, 100 cents
// would give 16384 and is clamped to 16383.
void TuningEditComponent::storeCents(int entry, int cents)
{
    const auto negative = cents < 0;
    const auto fraction = juce::jlimit(
        0, fractionsPerSemitone - 1,
        ((negative ? cents + centsPerSemitone : cents) * fractionsPerSemitone + centsPerSemitone / 2) /
            centsPerSemitone);
    SelectedTuning::current().withCurrent(
        [&](auto& data)
        {
            data.setDisplayFlag(entry, negative);
            data.setCentH(entry, fraction / 128);
            data.setCentL(entry, fraction % 128);
        });
    changed = true;
}

void TuningEditComponent::storeNote(int entry, int shownNote)
{
    const auto scale = isUserScaleSelected();
    SelectedTuning::current().withCurrent(
        [&](auto& data)
        {
            const auto flagged = data.getDisplayFlag(entry);
            // A scale's note wraps into 0-127; an octave's entry keeps its offset as a 7-bit
            // two's complement value.
            const auto note = scale ? ((shownNote % numNotes) + numNotes) % numNotes : shownNote;
            // A flagged note is stored one lower: D4 (62) shown with -30 cents stores 61 with 70
            // cents. At scale note 0 or octave offset -12 nothing lies below, so the note stays as
            // it is.
            data.setNote(entry, flagged && (scale ? note != 0 : note >= -11) ? note - 1 : note);
        });
    changed = true;
}

void TuningEditComponent::commitEdit()
{
    editing::LibraryEdits::commitSelectedTuningEdit();
}

} // namespace ui
