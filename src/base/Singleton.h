#pragma once

namespace base
{

// Base of every process-wide service. The concrete class also derives from
// juce::DeletedAtShutdown, so instances go away in reverse order of creation.
// Message thread only: creation takes no lock.
template <typename T> class Singleton
{
public:
    virtual ~Singleton()
    {
        if (self == this)
        {
            self = nullptr;
            instance = nullptr;
        }
    }

    static T* getInstance()
    {
        if (instance == nullptr)
        {
            instance = new T();
            self = instance;
        }
        return instance;
    }

    static T* getInstanceWithoutCreating() { return instance; }

private:
    static inline T* instance = nullptr;
    // Compared in the destructor, where converting the derived pointer is no longer allowed.
    static inline Singleton* self = nullptr;
};

} // namespace base
