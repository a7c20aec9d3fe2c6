#pragma once

#include "TestSupport.h"
#include "base/ApplicationFolder.h"

#include <cstdlib>
#include <juce_core/juce_core.h>

namespace test_support
{

// Points the home folder (and so the per-user configuration folder) at a fresh
// temporary folder for the lifetime of the object, so tests never touch the
// user's own settings.
class TemporaryApplicationFolder
{
public:
    TemporaryApplicationFolder()
    {
        if (const char* previous = std::getenv("HOME"))
            saved = previous;
        root.createDirectory();
        ::setenv("HOME", root.getFullPathName().toRawUTF8(), 1);
        resetSingletons();
    }

    ~TemporaryApplicationFolder()
    {
        resetSingletons();
        if (saved.isEmpty())
            ::unsetenv("HOME");
        else
            ::setenv("HOME", saved.toRawUTF8(), 1);
        root.deleteRecursively();
    }

    TemporaryApplicationFolder(const TemporaryApplicationFolder&) = delete;
    TemporaryApplicationFolder& operator=(const TemporaryApplicationFolder&) = delete;

    juce::File folder() const { return base::ApplicationFolder::get(); }

private:
    juce::File root = juce::File::createTempFile("home");
    juce::String saved;
};

} // namespace test_support
