#pragma once

// A process-wide slot for one implementation of a hook interface. The
// implementation installs itself when it is created and uninstalls itself
// before it goes away, so the slot never points at a deleted object.
template <typename T> class InstallableHook
{
public:
    virtual ~InstallableHook() = default;

    static void install(T* hook) { installed = hook; }

    static void uninstall(T* hook)
    {
        if (installed == hook)
            installed = nullptr;
    }

    static T* getInstalled() { return installed; }

private:
    static inline T* installed = nullptr;
};
