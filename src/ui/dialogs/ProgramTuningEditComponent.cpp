/*
 * Fills a choice box with every tuning entry. When programs are selected, it preselects the tuning
 * of the first selected one. OK and Cancel only end the dialog, and the choice is read afterwards
 * through getSelectedTuning.
 */
#include "ui/dialogs/ProgramTuningEditComponent.h"

#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"

namespace ui
{

ProgramTuningEditComponent::ProgramTuningEditComponent()
{
    comboBox.setEditableText(false);
    for (int entry = 0; entry < data::ProgramTuning::numEntries; ++entry)
        comboBox.addItem(data::ProgramTuning::getEntryName(entry), entry + 1);
    labelEmptyChoice(comboBox);
    comboBox.setBounds(32, 24, 150, 24);
    addChild(comboBox);

    const auto* selection = data::SelectedProgramStatus::getInstance();
    if (selection->getNumSelected() > 0)
    {
        const auto& program =
            data::DataCenter::getInstance()->getLibraryData().getProgram(selection->getSelected(0));
        tuning.setTuningEntry(program.getTuningIndex());
        // With no program selected, nothing is chosen and getSelectedTuning gives -1.
        comboBox.setSelectedId(tuning.getTuningEntry() + 1, juce::sendNotificationAsync);
    }

    okButton.setButtonText("OK");
    okButton.setBounds(16, 64, 78, 24);
    okButton.onClick = [this] { finish(1); };
    addChild(okButton);

    cancelButton.setButtonText("Cancel");
    cancelButton.setBounds(112, 64, 78, 24);
    cancelButton.onClick = [this] { finish(0); };
    addChild(cancelButton);

    setSize(206, 100);
}

} // namespace ui
