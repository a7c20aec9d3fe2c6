#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"

#include <juce_events/juce_events.h>

namespace base
{

// A process-wide model or broadcaster whose observers are called later on the
// message thread, once per turn of the message loop however many changes came:
// a change calls triggerAsyncUpdate(), and every observer is then passed to notify().
template <typename Derived, typename Observer>
class AsyncNotifyingSingleton : public Singleton<Derived>,
                                public ListenerHolder<Observer>,
                                public juce::AsyncUpdater,
                                public juce::DeletedAtShutdown
{
public:
    ~AsyncNotifyingSingleton() override { this->cancelPendingUpdate(); }

    void handleAsyncUpdate() override
    {
        this->callListeners([this](Observer& observer) { notify(observer); });
    }

protected:
    // Calls the observer's one callback.
    virtual void notify(Observer& observer) = 0;
};

} // namespace base
