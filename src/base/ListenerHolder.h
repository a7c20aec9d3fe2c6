#pragma once

#include <algorithm>
#include <vector>

namespace base
{

// Ordered observer list without duplicates. Broadcasting walks a snapshot of
// the list and skips observers removed meanwhile, so an observer may remove
// itself (or another one) from its callback without the next one missing out.
template <typename T> class ListenerHolder
{
public:
    virtual ~ListenerHolder() = default;

    void addListener(T* listener)
    {
        if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
            listeners.push_back(listener);
    }

    void removeListener(T* listener)
    {
        auto it = std::find(listeners.begin(), listeners.end(), listener);
        if (it != listeners.end())
            listeners.erase(it);
    }

    int getNumListeners() const { return static_cast<int>(listeners.size()); }

protected:
    template <typename Callback> void callListeners(Callback&& callback)
    {
        const auto snapshot = listeners;
        for (auto* listener : snapshot)
            if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end())
                callback(*listener);
    }

    std::vector<T*> listeners;
};

} // namespace base
