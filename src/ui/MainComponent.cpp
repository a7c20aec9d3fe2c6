/*
 * Builds the main window's content: a header strip above a tabbed component whose tab 0 holds the
 * program pane and tab 1 the tuning pane, and the two getters find the panes by those indexes. The
 * constructor registers the program list and the tuning editor as change listeners of the tab bar
 * and gives each tab button this component's look-and-feel. The destructor undoes both. On each
 * paint, the member code from the MIDI device manager picks the light or dark tab colour, the
 * tuning editor's scheme and the background image.
 */
#include "ui/MainComponent.h"

#include "midi/device/MidiDeviceManager.h"
#include "ui/BuiltInImages.h"
#include "ui/ProgramPaneComponent.h"
#include "ui/TuningPaneComponent.h"

namespace ui
{

MainComponent::MainComponent()
{
    setName("MainComponent");
    tabs.setTabBarDepth(tabBarDepth);
    // The order of these two calls fixes the indexes that getProgramPane and getTuningPane read.
    // The last argument lets the tabbed component delete the panes.
    tabs.addTab(juce::translate("PROGRAM"), juce::Colour(lightTabColour), new ProgramPaneComponent(), true);
    tabs.addTab(juce::translate("MICROTUNING"), juce::Colour(lightTabColour), new TuningPaneComponent(),
                true);
    tabs.setCurrentTabIndex(0);
    // Both listener calls dereference the getters' results without a check, so they must run after
    // both addTab calls.
    tabs.getTabbedButtonBar().addChangeListener(&getProgramPane()->getLeftPane().getProgramList());
    tabs.getTabbedButtonBar().addChangeListener(&getTuningPane()->getEditor());
    addAndMakeVisible(tabs);
    addAndMakeVisible(header);
    // This runs after every tab is added, because the loop only reaches the buttons that exist by
    // then.
    for (int i = 0; i < tabs.getNumTabs(); ++i)
        tabs.getTabbedButtonBar().getTabButton(i)->setLookAndFeel(&lookAndFeel);
    setSize(initialWidth, initialHeight);
}

MainComponent::~MainComponent()
{
    tabs.getTabbedButtonBar().removeChangeListener(&getProgramPane()->getLeftPane().getProgramList());
    tabs.getTabbedButtonBar().removeChangeListener(&getTuningPane()->getEditor());
    // The buttons let go of lookAndFeel here, before the member itself is destroyed.
    for (int i = 0; i < tabs.getNumTabs(); ++i)
        tabs.getTabbedButtonBar().getTabButton(i)->setLookAndFeel(nullptr);
}

ProgramPaneComponent* MainComponent::getProgramPane() const
{
    // This yields null if tab 0 holds anything but a ProgramPaneComponent.
    return dynamic_cast<ProgramPaneComponent*>(tabs.getTabContentComponent(0));
}

TuningPaneComponent* MainComponent::getTuningPane() const
{
    return dynamic_cast<TuningPaneComponent*>(tabs.getTabContentComponent(1));
}

void MainComponent::paint(juce::Graphics& g)
{
    const auto memberCode = midi::MidiDeviceManager::getInstance()->getMemberCode();
    // lastMemberCode starts at -2, so the first paint applies the colours unless the code itself
    // is -2. After that, only a change of code recolours the tabs and the editor.
    if (memberCode != lastMemberCode)
    {
        lastMemberCode = memberCode;
        const juce::Colour tabColour(memberCode == DefaultLookAndFeel::darkMemberCode ? darkTabColour
                                                                                      : lightTabColour);
        for (int i = 0; i < tabs.getNumTabs(); ++i)
            tabs.setTabBackgroundColour(i, tabColour);
        getTuningPane()->getEditor().refreshColourScheme();
    }
    // This is drawn on every paint and stretched over the whole component, the strip behind the
    // header included.
    g.drawImage(BuiltInImages::getForScheme("Background", memberCode == DefaultLookAndFeel::darkMemberCode),
                getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

void MainComponent::resized()
{
    header.setBounds(0, 0, getWidth(), HeaderComponent::height);
    // The full height, so the tabs' lowest 70 pixels lie below the window.
    tabs.setBounds(0, HeaderComponent::height, getWidth(), getHeight());
}

} // namespace ui
