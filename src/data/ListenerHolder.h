#pragma once

#include <algorithm>
#include <vector>

// Ordered observer list without duplicates. Broadcasting re-reads the size
// before every step, so an observer may remove itself from its callback.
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
        for (size_t i = 0; i < listeners.size(); ++i)
            callback(*listeners[i]);
    }

    std::vector<T*> listeners;
};
