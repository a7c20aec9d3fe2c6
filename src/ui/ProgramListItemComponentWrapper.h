#pragma once

#include "ui/ProgramListItemComboBox.h"
#include "ui/ProgramListItemLabel.h"
#include "ui/ProgramListItemMouseListenerHolder.h"

namespace ui
{

// The component of a name or microtuning cell: shows either its label or its
// combo box, and passes their mouse events on with its row.
class ProgramListItemComponentWrapper : public juce::Component
{
public:
    static constexpr int labelWidth = 220;
    static constexpr int comboBoxWidth = 170;

    explicit ProgramListItemComponentWrapper(ProgramListItemMouseListener& mouseTarget);
    ~ProgramListItemComponentWrapper() override;

    void showLabel(int row, bool selected, const juce::String& name, const juce::Font& font, int rowHeight);
    void showComboBox(int row, bool selected, int entry, bool dark, int rowHeight);

    int getRow() const { return row; }
    bool isRowSelected() const { return selected; }
    ProgramListItemLabel& getLabel() { return label; }
    ProgramListItemComboBox& getComboBox() { return comboBox; }

private:
    void show(juce::Component& child, int row, bool selected, int width, int height);

    ProgramListItemMouseListenerHolder mouseForwarder;
    ProgramListItemLabel label;
    ProgramListItemComboBox comboBox;
    int row = -1;
    bool selected = false;
};

} // namespace ui
