/*
 * Pairs an observer interface with a singleton that holds the selected tab's index and name and
 * notifies the observers of changes.
 */
#pragma once

#include "base/AsyncNotifyingSingleton.h"

#include <juce_events/juce_events.h>

namespace ui
{

class SelectedTabStatusObserver
{
public:
    virtual ~SelectedTabStatusObserver() = default;
    virtual void selectedTabStatusChanged() = 0;
};

// The main window's current tab: 0 "PROGRAM", 1 "MICROTUNING".
class SelectedTabStatus : public base::AsyncNotifyingSingleton<SelectedTabStatus, SelectedTabStatusObserver>
{
public:
    // Index values of the two tabs, in tab order.
    static constexpr int programTab = 0;
    static constexpr int microtuningTab = 1;

    // Stores both and notifies the observers.
    void setSelectedTab(int index, const juce::String& name);
    int getSelectedTabIndex() const { return tabIndex; }
    const juce::String& getSelectedTabName() const { return tabName; }

private:
    void notify(SelectedTabStatusObserver& observer) override { observer.selectedTabStatusChanged(); }

    // The program tab is selected at start; the name stays empty until setSelectedTab is first
    // called.
    int tabIndex = programTab;
    juce::String tabName;
};

} // namespace ui
