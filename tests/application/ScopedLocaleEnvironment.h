#pragma once

#include "TestSupport.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace test_support
{

// Sets the locale variables that pick the string table and puts the old values
// back afterwards. Singletons are deleted on both ends so the next user loads the
// table of the locale in force.
class ScopedLocaleEnvironment
{
public:
    ScopedLocaleEnvironment()
    {
        for (size_t i = 0; i < names.size(); ++i)
            if (const char* value = std::getenv(names[i]))
                saved[i] = value;
    }

    ~ScopedLocaleEnvironment()
    {
        for (size_t i = 0; i < names.size(); ++i)
            assign(names[i], saved[i] ? saved[i]->c_str() : nullptr);
        juce::LocalisedStrings::setCurrentMappings(nullptr);
        resetSingletons();
    }

    ScopedLocaleEnvironment(const ScopedLocaleEnvironment&) = delete;
    ScopedLocaleEnvironment& operator=(const ScopedLocaleEnvironment&) = delete;

    // Null leaves a variable unset.
    void set(const char* lcAll, const char* lcMessages = nullptr, const char* lang = nullptr)
    {
        assign("LC_ALL", lcAll);
        assign("LC_MESSAGES", lcMessages);
        assign("LANG", lang);
        resetSingletons();
    }

private:
    static void assign(const char* name, const char* value)
    {
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    static constexpr std::array<const char*, 3> names{"LC_ALL", "LC_MESSAGES", "LANG"};
    std::array<std::optional<std::string>, 3> saved;
};

} // namespace test_support
