#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"

#include <juce_events/juce_events.h>

namespace x58147_ui
{

class RightPanePageModelObserver
{
public:
    virtual ~RightPanePageModelObserver() = default;
    virtual void rightPanePageChanged() = 0;
};

// The page the main window's bottom pane shows; page 0 is the favorites.
class RightPanePageModel : public Singleton<RightPanePageModel>,
                           public ListenerHolder<RightPanePageModelObserver>,
                           public juce::AsyncUpdater,
                           public juce::DeletedAtShutdown
{
public:
    ~RightPanePageModel() override;

    int getPage() const { return page; }
    void setPage(int newPage);

    void handleAsyncUpdate() override;

private:
    int page = 0;
};

} // namespace x58147_ui
