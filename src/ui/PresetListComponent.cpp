/*
 * Builds the preset list tree from the preset library: a hidden root, one branch per preset and
 * one leaf per shown program. The tree is rebuilt from scratch whenever the preset data or the
 * preferences broadcast a change. On destruction the component unregisters, clears the preset
 * marks and detaches the root.
 */
#include "ui/PresetListComponent.h"

#include "data/DataCenter.h"
#include "file/PresetFileManager.h"
#include "ui/PresetDataItem.h"
#include "ui/PresetRootItem.h"

namespace ui
{

namespace
{

constexpr juce::uint32 backgroundColour = 0xff111111;

// A program count of 0, a negative count or one above PresetData::numPrograms shows all
// numPrograms rows.
int numShownPrograms(int numOfProg)
{
    return numOfProg >= 1 && numOfProg <= data::PresetData::numPrograms ? numOfProg
                                                                        : data::PresetData::numPrograms;
}

} // namespace

PresetListComponent::PresetListComponent()
{
    treeView.setRootItemVisible(false);
    treeView.setColour(juce::TreeView::backgroundColourId, juce::Colour(backgroundColour));
    treeView.setColour(juce::TreeView::linesColourId, juce::Colour(0x80ffffff));
    treeView.setLookAndFeel(&lookAndFeel);
    treeView.setMultiSelectEnabled(true);
    addAndMakeVisible(treeView);
    rebuildTree();
    // The listeners are added after the first build. Both notifications lead to rebuildTree.
    data::PresetDataChangeBroadcaster::getInstance()->addListener(this);
    base::PreferencesDataChangeBroadcaster::getInstance()->addListener(this);
    setSize(250, 500);
}

PresetListComponent::~PresetListComponent()
{
    // At shut-down the broadcasters may already be gone, so none is created just to be left.
    if (auto* broadcaster = base::PreferencesDataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener(this);
    if (auto* broadcaster = data::PresetDataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener(this);
    // A closed window shows no marks, so the delete command has none to act on.
    if (auto* files = file::PresetFileManager::getInstanceWithoutCreating())
        files->clearPresetSelection();
    // The root member is destroyed before treeView, so the tree must stop pointing at it first.
    treeView.setRootItem(nullptr);
    treeView.setLookAndFeel(nullptr);
}

void PresetListComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(backgroundColour));
}

void PresetListComponent::resized()
{
    treeView.setBounds(0, 0, getWidth(), getHeight());
}

void PresetListComponent::rebuildTree()
{
    if (treeView.getRootItem() != nullptr)
    {
        // Unmarks the selected presets, so the delete command never acts on a selection the tree no longer
        // shows.
        treeView.clearSelectedItems();
        // The old root is detached here and deleted by the move assignment below, once the new
        // tree is built.
        treeView.setRootItem(nullptr);
    }

    auto newRoot = std::make_unique<RootItem>();
    auto& presets = data::DataCenter::getInstance()->getPresetLibrary();
    for (int i = 0; i < presets.getNumPresets(); ++i)
    {
        auto* preset = new PresetRootItem(i);
        const auto& data = presets.getPreset(i);
        // An unreadable preset still gets its branch, but with no leaves.
        const auto count =
            data.isUnreadable() ? 0 : numShownPrograms(data.getPresetInformation().getNumOfProg());
        for (int j = 0; j < count; ++j)
            preset->addSubItem(new PresetDataItem(i, j));
        newRoot->addSubItem(preset);
    }
    root = std::move(newRoot);
    // The branch at position i reads preset i, which the leaves' drag codes rely on.
    treeView.setRootItem(root.get());
}

} // namespace ui
