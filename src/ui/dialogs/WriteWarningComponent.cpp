/*
 * Lays out the write warning from top to bottom: two fixed text lines, an optional history line,
 * an optional block listing what is written, then a row with the don't-confirm toggle, OK and
 * Cancel. That row moves down past each optional part, and the dialog height follows from the row,
 * so every bound is set once here in the constructor.
 */
#include "ui/dialogs/WriteWarningComponent.h"

#include "base/PreferencesData.h"
#include "base/StringTable.h"
#include "ui/FontLibrary.h"

namespace ui
{

WriteWarningComponent::WriteWarningComponent(bool keptInHistory, const juce::String& whatIsWritten)
{
    const auto font = FontLibrary::getInstance()->getFont("DialogText");
    const std::pair<juce::Label*, const char*> lines[] = {{&firstLine, "WriteWarningDialogLine1"},
                                                          {&secondLine, "WriteWarningDialogLine2"},
                                                          {&historyLine, "WriteWarningDialogHistoryLine"}};
    for (const auto& [label, key] : lines)
    {
        // Without history, the third line is neither set up nor added, although its bounds are
        // still set below.
        if (label == &historyLine && !keptInHistory)
            continue;
        label->setText(base::StringTable::text(key), juce::dontSendNotification);
        label->setFont(font);
        label->setColour(juce::Label::textWhenEditingColourId, juce::Colours::black);
        label->setColour(juce::Label::backgroundWhenEditingColourId, juce::Colours::transparentBlack);
        addChild(*label);
    }
    firstLine.setBounds(16, 16, 424, 16);
    secondLine.setBounds(16, 40, 424, 16);
    historyLine.setBounds(16, 64, 424, 16);
    // Two lines end the text at 72 and three end it at 96. For example, with history and a written
    // list, the list sits at 88, the controls at 132, and the dialog is 170 tall.
    auto controlsTop = keptInHistory ? 96 : 72;
    if (whatIsWritten.isNotEmpty())
    {
        writtenLines.setText(whatIsWritten, juce::dontSendNotification);
        writtenLines.setFont(font);
        writtenLines.setJustificationType(juce::Justification::topLeft);
        // A scale of 1.0 stops the text from being squeezed sideways to fit the width.
        writtenLines.setMinimumHorizontalScale(1.0f);
        writtenLines.setBounds(16, controlsTop - 8, 424, 36);
        addChild(writtenLines);
        controlsTop += 36;
    }

    dontConfirmToggle.setButtonText(base::StringTable::text("WriteWarningDialogDontConfirmNext"));
    dontConfirmToggle.setBounds(16, controlsTop, 256, 24);
    addChild(dontConfirmToggle);

    okButton.setButtonText(base::StringTable::text("CommonOK"));
    okButton.setBounds(288, controlsTop, 72, 24);
    okButton.onClick = [this]
    {
        // The stored preference is the opposite of the toggle: ticking don't-confirm stores false,
        // so no warning is shown next time.
        base::PreferencesData::getInstance()->setBool(base::keys::warnBeforeWriting,
                                                      !dontConfirmToggle.getToggleState());
        finish(1);
    };
    addChild(okButton);

    cancelButton.setButtonText(base::StringTable::text("CommonCancel"));
    cancelButton.setBounds(368, controlsTop, 72, 24);
    cancelButton.onClick = [this] { finish(0); };
    addChild(cancelButton);

    setSize(455, controlsTop + 38);
}

} // namespace ui
