/*
 * Fills a non-editable combo box with every factory template name and pastes the chosen template
 * into the selected user tuning as soon as the selection changes, then notifies data listeners; OK
 * only finishes with 1.
 */
#include "ui/dialogs/TuningTemplateComponent.h"

#include "data/DataChangeBroadcaster.h"
#include "data/FactoryTuningTable.h"
#include "data/ProgramTuning.h"
#include "data/SelectedTuning.h"

namespace ui
{

TuningTemplateComponent::TuningTemplateComponent()
{
    comboBox.setEditableText(false);
    for (int t = 0; t < data::FactoryTuningTable::numTemplates; ++t)
        comboBox.addItem(data::ProgramTuning::getEntryName(t), t + 1);
    labelEmptyChoice(comboBox);
    comboBox.setBounds(32, 24, 184, 24);
    // With no selection getSelectedId gives 0, so -1 reaches pasteTemplate, which ignores it.
    comboBox.onChange = [this] { pasteTemplate(comboBox.getSelectedId() - 1); };
    addChild(comboBox);

    okButton.setButtonText("OK");
    okButton.setBounds(136, 64, 78, 24);
    okButton.onClick = [this] { finish(1); };
    addChild(okButton);

    setSize(250, 100);
}

void TuningTemplateComponent::pasteTemplate(int factoryTuning)
{
    if (factoryTuning < 0)
        return;
    data::SelectedTuning::current().withCurrent([factoryTuning](auto& current)
                                                { current.pasteTemplate(factoryTuning); });
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
}

} // namespace ui
