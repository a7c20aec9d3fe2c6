#pragma once

#include "base/AsyncNotifyingSingleton.h"

#include <juce_events/juce_events.h>

namespace ui
{

class RightPanePageModelObserver
{
public:
    virtual ~RightPanePageModelObserver() = default;
    virtual void rightPanePageChanged() = 0;
};

// The page the main window's bottom pane shows; page 0 is the favorites.
class RightPanePageModel
    : public base::AsyncNotifyingSingleton<RightPanePageModel, RightPanePageModelObserver>
{
public:
    int getPage() const { return page; }
    void setPage(int newPage);

private:
    void notify(RightPanePageModelObserver& observer) override { observer.rightPanePageChanged(); }

    int page = 0;
};

} // namespace ui
