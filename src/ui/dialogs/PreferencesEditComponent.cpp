/*
 * Builds the preferences dialog from the stored settings and writes them back on OK. The
 * constructor reads each preference into its control. It fills the two port boxes from the MIDI
 * service, recording each device's name by device index, and wires OK to storeAndClose and Cancel
 * to restoreAndClose, both of which end through finish. storeAndClose turns a selected item ID
 * back into a name through inputNames and outputNames, so each box and its array must be filled
 * together by fillDevices.
 */
#include "ui/dialogs/PreferencesEditComponent.h"

#include "base/PreferencesData.h"
#include "base/PreferencesDataChangeBroadcaster.h"
#include "base/StringTable.h"
#include "midi/device/MidiDeviceManager.h"
#include "ui/ConnectionStatusText.h"
#include "ui/FontLibrary.h"
#include "ui/InterfaceScale.h"

#include <cstdio>

namespace ui
{

using base::PreferencesData;
namespace keys = base::keys;

namespace
{

// Gives every label of the dialog the same font and left alignment and makes it non-editable.
void setUpLabel(juce::Label& label, const juce::String& labelText)
{
    label.setText(labelText, juce::dontSendNotification);
    label.setFont(FontLibrary::make(juce::Font::getDefaultSansSerifFontName(), 15.0f));
    label.setJustificationType(juce::Justification::centredLeft);
    label.setEditable(false, false, false);
    label.setColour(juce::Label::textWhenEditingColourId, juce::Colours::black);
    label.setColour(juce::Label::backgroundWhenEditingColourId, juce::Colours::transparentBlack);
}

} // namespace

PreferencesEditComponent::PreferencesEditComponent()
{
    // Read-only here: the constructor only takes initial values, and writing happens in
    // storeAndClose.
    const auto* preferences = PreferencesData::getInstance();

    midiGroup.setText(base::StringTable::text("PreferencesDialogGroupMidiPort"));
    midiGroup.setBounds(8, 8, 520, 136);
    otherGroup.setText(base::StringTable::text("PreferencesDialogGroupOther"));
    otherGroup.setBounds(8, 144, 520, 176);

    manualPortsToggle.setButtonText(base::StringTable::text("PreferencesDialogMidiPortManualSetting"));
    manualPortsToggle.setBounds(32, 32, 344, 24);
    // The toggle shows the manual setting, which is stored as its inverse: auto scan true, the
    // default, leaves the toggle off.
    manualPortsToggle.setToggleState(!preferences->getBool(keys::midiPortAutoScan, true),
                                     juce::dontSendNotification);
    // Clicking the toggle at once enables or disables both port boxes to match it.
    manualPortsToggle.onClick = [this] { enablePortChoice(); };

    setUpLabel(midiInLabel, base::StringTable::text("PreferencesDialogMidiInPort"));
    midiInLabel.setBounds(32, 64, 80, 24);
    midiInBox.setBounds(120, 64, 376, 24);
    setUpLabel(midiOutLabel, base::StringTable::text("PreferencesDialogMidiOutPort"));
    midiOutLabel.setBounds(32, 96, 80, 24);
    midiOutBox.setBounds(120, 96, 376, 24);

    autoReceiveToggle.setButtonText(base::StringTable::text("PreferencesDialogAutoReceive"));
    autoReceiveToggle.setBounds(32, 168, 416, 24);
    autoReceiveToggle.setToggleState(preferences->getBool(keys::autoReceive, true),
                                     juce::dontSendNotification);
    warnToggle.setButtonText(base::StringTable::text("PreferencesDialogWarningBeforeWriting"));
    warnToggle.setBounds(32, 192, 416, 24);
    warnToggle.setToggleState(preferences->getBool(keys::warnBeforeWriting, true),
                              juce::dontSendNotification);
    backUpToggle.setButtonText(base::StringTable::text("PreferencesDialogBackUpBeforeWriting"));
    backUpToggle.setBounds(32, 216, 480, 24);
    backUpToggle.setToggleState(preferences->getBool(keys::backUpBeforeWriting, true),
                                juce::dontSendNotification);

    setUpLabel(listSizeLabel, base::StringTable::text("PreferencesDialogFontSize"));
    listSizeLabel.setBounds(48, 248, 160, 24);
    listSizeSlider.setSliderStyle(juce::Slider::LinearHorizontal);
    listSizeSlider.setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
    // Five whole steps, 0-4, one per entry of rowHeights; the value label shows them as 1-5.
    listSizeSlider.setRange(0.0, 4.0, 1.0);
    listSizeSlider.setBounds(216, 248, 184, 24);
    setUpLabel(listSizeValueLabel, {});
    listSizeValueLabel.setBounds(416, 248, 32, 24);
    listSizeSlider.onValueChange = [this]
    {
        // Shows the step one higher, so step 2 reads 3.
        listSizeValueLabel.setText(juce::String(static_cast<int>(listSizeSlider.getValue()) + 1),
                                   juce::dontSendNotification);
    };
    // Kept so that Cancel can write back the height the dialog opened with.
    initialRowHeight = preferences->getInt(keys::programListHeight, 0);
    // A stored height between steps rounds up to the next step: 27 gives step 2 (30), and the
    // default 0 gives step 0.
    listSizeSlider.setValue(stepForRowHeight(initialRowHeight), juce::dontSendNotification);
    // setValue without notification leaves the value label empty, so the handler is run once by
    // hand.
    listSizeSlider.onValueChange();

    setUpLabel(interfaceSizeLabel, base::StringTable::text("PreferencesDialogInterfaceSize"));
    interfaceSizeLabel.setBounds(48, 280, 160, 24);
    interfaceSizeBox.setBounds(216, 280, 184, 24);
    // If the chosen percent matches none of the sizes, no item is selected and OK leaves the
    // stored size alone.
    initialInterfaceSize = InterfaceScale::chosenPercent();
    for (size_t i = 0; i < InterfaceScale::sizes.size(); ++i)
    {
        const auto size = InterfaceScale::sizes[i];
        // Item IDs are index + 1 because a ComboBox item ID cannot be 0; storeAndClose maps the
        // item index straight back into sizes.
        interfaceSizeBox.addItem(juce::String(size) + " %", static_cast<int>(i) + 1);
        if (size == initialInterfaceSize)
            interfaceSizeBox.setSelectedId(static_cast<int>(i) + 1, juce::dontSendNotification);
    }

    // The ports in use now, whatever the choices say.
    const auto connection = ui::ConnectionStatusText::describe();
    // The same connection text goes on the toggle and both boxes, so hovering any port control
    // tells what is really connected.
    for (auto* portControl :
         std::initializer_list<juce::SettableTooltipClient*>{&manualPortsToggle, &midiInBox, &midiOutBox})
        portControl->setTooltip(connection);
    fillDevices(midiInBox, inputNames, true, keys::midiInPort);
    fillDevices(midiOutBox, outputNames, false, keys::midiOutPort);
    // Run after the boxes are filled so that with automatic scanning both start disabled.
    enablePortChoice();

    okButton.setButtonText(base::StringTable::text("CommonOK"));
    okButton.setBounds(328, 334, 94, 24);
    okButton.onClick = [this] { storeAndClose(); };
    cancelButton.setButtonText(base::StringTable::text("CommonCancel"));
    cancelButton.setBounds(432, 334, 94, 24);
    cancelButton.onClick = [this] { restoreAndClose(); };

    for (auto* child : std::initializer_list<juce::Component*>{
             &midiGroup, &manualPortsToggle, &midiInLabel, &midiInBox, &midiOutLabel, &midiOutBox,
             &otherGroup, &autoReceiveToggle, &warnToggle, &backUpToggle, &listSizeLabel, &listSizeSlider,
             &listSizeValueLabel, &interfaceSizeLabel, &interfaceSizeBox, &okButton, &cancelButton})
        addChild(*child);
    setSize(540, 371);
}

// Returns the lowest step whose height reaches the given one, and the last step for anything
// higher: 45 gives 4, and 0 or a negative value gives 0.
int PreferencesEditComponent::stepForRowHeight(int rowHeight)
{
    for (size_t step = 0; step < rowHeights.size(); ++step)
        if (rowHeights[step] >= rowHeight)
            return static_cast<int>(step);
    return static_cast<int>(rowHeights.size()) - 1;
}

// Lists the devices of one direction. Every device gets a place in names at its own index, with an
// empty name when the lookup failed, but only named devices become box items. Then the device
// whose name is stored under the key is selected.
void PreferencesEditComponent::fillDevices(juce::ComboBox& box, juce::StringArray& names, bool input,
                                           const char* preferenceKey)
{
    box.setEditableText(false);
    auto& service = midi::MidiDeviceManager::getInstance()->getMidiService();
    const auto count = input ? service.getNumInputDevices() : service.getNumOutputDevices();
    for (int i = 0; i < count; ++i)
    {
        juce::String name;
        // The same index i is used for the name lookup, the names array and the item ID, which
        // keeps all three aligned.
        const auto named = input ? service.getInputDeviceName(i, name) : service.getOutputDeviceName(i, name);
        if (!named)
        {
            std::printf(input ? "Faild to midiInGetDevCaps()\n" : "Faild to midiOutGetDevCaps()\n");
            // A failed lookup still keeps its slot in names, empty, so later devices keep their
            // indexes.
            name.clear();
        }
        names.add(name);
        if (name.isNotEmpty())
            box.addItem(name, i + 1);
    }
    labelEmptyChoice(box);
    // Items carry device index + 1, so a nameless device left out does not shift the later ones.
    const auto chosen = names.indexOf(PreferencesData::getInstance()->getText(preferenceKey, {}));
    // A stored name that matches no current device leaves the box with nothing selected.
    if (chosen >= 0)
        box.setSelectedId(chosen + 1, juce::sendNotificationAsync);
}

void PreferencesEditComponent::enablePortChoice()
{
    // Ports can be chosen only in manual mode; with automatic scanning the boxes stay visible but
    // disabled.
    const auto manual = manualPortsToggle.getToggleState();
    midiInBox.setEnabled(manual);
    midiOutBox.setEnabled(manual);
}

void PreferencesEditComponent::storeAndClose()
{
    auto* preferences = PreferencesData::getInstance();
    preferences->setBool(keys::warnBeforeWriting, warnToggle.getToggleState());
    preferences->setBool(keys::backUpBeforeWriting, backUpToggle.getToggleState());
    preferences->setBool(keys::autoReceive, autoReceiveToggle.getToggleState());
    // Stored as the inverse of the toggle, matching how the constructor read it.
    preferences->setBool(keys::midiPortAutoScan, !manualPortsToggle.getToggleState());
    // With nothing selected (the chosen device is unplugged) the stored name stays.
    if (midiInBox.getSelectedId() > 0)
        preferences->setText(keys::midiInPort, inputNames[midiInBox.getSelectedId() - 1]);
    if (midiOutBox.getSelectedId() > 0)
        preferences->setText(keys::midiOutPort, outputNames[midiOutBox.getSelectedId() - 1]);
    // The slider value is clamped to 0-4 before indexing rowHeights; step 3, for example, stores
    // 35.
    preferences->setInt(
        keys::programListHeight,
        rowHeights[static_cast<size_t>(juce::jlimit(0, 4, static_cast<int>(listSizeSlider.getValue())))]);
    // Only a selected item whose size differs from the one shown at opening is written.
    if (const auto item = interfaceSizeBox.getSelectedItemIndex(); item >= 0)
        if (const auto size = InterfaceScale::sizes[static_cast<size_t>(item)]; size != initialInterfaceSize)
            preferences->setInt(keys::interfaceSize, size);
    // 1 marks that the settings were stored.
    finish(1);
}

void PreferencesEditComponent::restoreAndClose()
{
    // Only the row height is written back, then listeners are told of a change. Nothing else needs
    // undoing, because in this dialog only OK writes the other settings.
    PreferencesData::getInstance()->setInt(keys::programListHeight, initialRowHeight);
    base::PreferencesDataChangeBroadcaster::getInstance()->notifyChange();
    finish(0);
}

} // namespace ui
