/*
 * A list-cell combo box that lists the tuning entries by index. Item ids are entry + 1 because a
 * JUCE ComboBox uses id 0 for no selection. showEntry refills the list and selects an entry
 * silently. followScheme swaps in an owned look and feel whenever the dark flag differs, and
 * showPopup repeats that check before opening.
 */
#include "ui/ProgramListItemComboBox.h"

#include "data/ProgramTuning.h"
#include "ui/DefaultLookAndFeel.h"

namespace ui
{

namespace
{

const char* const entryTexts[] = {
    "Equal Temp",    "Pure Major",    "Pure Minor",    "Pythagorean",   "Werckmeister", "Kirnberger",
    "Slendro",       "Pelog",         "Ionian",        "Dorian",        "Aeolian",      "Major Penta",
    "Minor Penta",   "Reverse",       "AFX001",        "AFX002",        "AFX003",       "AFX004",
    "AFX005",        "AFX006",        "DC001",         "DC002",         "DC003",        "User Scale 1",
    "User Scale 2",  "User Scale 3",  "User Scale 4",  "User Scale 5",  "User Scale 6", "User Octave 1",
    "User Octave 2", "User Octave 3", "User Octave 4", "User Octave 5", "User Octave 6"};

// Fails the build if the text table and ProgramTuning's entry count differ.
static_assert(std::size(entryTexts) == data::ProgramTuning::numEntries);

} // namespace

ProgramListItemComboBox::ProgramListItemComboBox()
{
    setColour(textColourId, juce::Colour(0xff808080));
    for (const auto id : {backgroundColourId, buttonColourId, outlineColourId})
        setColour(id, juce::Colours::transparentBlack);
    setColour(arrowColourId, juce::Colour(0xffd3d3d3));
    // Up and Down after a choice move the list's selection rather than retuning this program.
    setWantsKeyboardFocus(false);
}

ProgramListItemComboBox::~ProgramListItemComboBox()
{
    // Detaches the look and feel before the member that owns it is destroyed after this body.
    setLookAndFeel(nullptr);
}

void ProgramListItemComboBox::showEntry(int entry, bool dark)
{
    followScheme(dark);
    // Clearing first keeps repeated refills from adding the entries twice.
    clear(juce::dontSendNotification);
    for (int i = 0; i < data::ProgramTuning::numEntries; ++i)
        addItem(entryTexts[i], i + 1);
    // Entry 0 becomes id 1. No notification is sent, so showing a row does not retune it.
    setSelectedId(entry + 1, juce::dontSendNotification);
}

void ProgramListItemComboBox::showPopup()
{
    // The cell may have been laid out before the scheme changed.
    followScheme(DefaultLookAndFeel::isDarkScheme());
    juce::ComboBox::showPopup();
}

void ProgramListItemComboBox::followScheme(bool dark)
{
    if (lookAndFeel == nullptr || lookAndFeel->isDark() != dark)
    {
        auto replacement = std::make_unique<ProgramListItemComboBoxLookAndFeel>(dark);
        // The new look and feel is installed before the move releases the old one, so the box
        // never points at a deleted object.
        setLookAndFeel(replacement.get());
        lookAndFeel = std::move(replacement);
    }
}

int ProgramListItemComboBox::itemIdToRawValue(int itemId)
{
    // Reverses the id offset: id 1 gives entry 0.
    return data::ProgramTuning::entryToRawValue(itemId - 1);
}

} // namespace ui
