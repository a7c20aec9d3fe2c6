#pragma once

#include "base/PreferencesDataChangeBroadcaster.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "ui/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ui
{

// The preset window's content: the tree "Preset List" of the preset library,
// one closed branch per preset. Rebuilt whole when the presets or the
// preferences (the row height) change; preset programs are dragged from here.
class PresetListComponent : public juce::Component,
                            public data::PresetDataChangeBroadcasterObserver,
                            public juce::DragAndDropContainer,
                            public base::PreferencesDataChangeBroadcasterObserver
{
public:
    // The invisible root; the presets are its sub-items.
    class RootItem : public juce::TreeViewItem
    {
    public:
        bool mightContainSubItems() override { return true; }
    };

    PresetListComponent();
    ~PresetListComponent() override;

    juce::TreeView& getTreeView() { return treeView; }
    RootItem* getRootItem() const { return root.get(); }

    void paint(juce::Graphics&) override;
    void resized() override;

    void presetDataChanged() override { rebuildTree(); }
    void preferencesDataChanged() override { rebuildTree(); }

private:
    void rebuildTree();

    DefaultLookAndFeel lookAndFeel;
    juce::TreeView treeView{"Preset List"};
    std::unique_ptr<RootItem> root;
};

} // namespace ui
