/*
 * Gives each test a fresh, uniquely named directory under the system temporary folder and deletes
 * it with everything in it when the object is destroyed. Read-only flags are cleared recursively
 * first, so tests that lock the folder still leave nothing behind.
 */
#pragma once

#include <juce_core/juce_core.h>

// A folder of its own for one test, removed with everything in it afterwards.
class TempFolder
{
public:
    TempFolder()
        : folder(juce::File::getSpecialLocation(juce::File::tempDirectory)
                     .getNonexistentChildFile("selvarine_file_test", "", false))
    {
        folder.createDirectory();
    }
    ~TempFolder()
    {
        folder.setReadOnly(false, true);
        folder.deleteRecursively();
    }

    // Only builds the path, so the file is not created here.
    juce::File file(const juce::String& name) const { return folder.getChildFile(name); }
    const juce::File& get() const { return folder; }

    juce::File write(const juce::String& name, const void* data, size_t size) const
    {
        auto target = file(name);
        target.replaceWithData(data, size);
        return target;
    }

private:
    juce::File folder;
};
