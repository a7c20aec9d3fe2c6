#pragma once

#include <atomic>

namespace base
{

// A process-wide slot for one implementation of a hook interface. The
// implementation installs itself when it is created and uninstalls itself
// before it goes away, so the slot never points at a deleted object. The slot
// may be read on any thread.
template <typename T> class InstallableHook
{
public:
    virtual ~InstallableHook() = default;

    static void install(T* hook) { installed.store(hook); }

    static void uninstall(T* hook)
    {
        auto* expected = hook;
        installed.compare_exchange_strong(expected, nullptr);
    }

    static T* getInstalled() { return installed.load(); }

private:
    static inline std::atomic<T*> installed{nullptr};
};

} // namespace base
