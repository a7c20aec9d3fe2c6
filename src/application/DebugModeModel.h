#pragma once

#include "base/Singleton.h"

#include <juce_events/juce_events.h>

namespace application
{

// Developer and debug extras, switched on by marker files in the application
// folder. Looked up once, when the model is created at start-up.
class DebugModeModel : public base::Singleton<DebugModeModel>, public juce::DeletedAtShutdown
{
public:
    DebugModeModel();

    bool isDeveloperMode() const { return developerMode; }
    bool isDebugMode() const { return debugMode; }

private:
    bool developerMode = false;
    bool debugMode = false;
};

} // namespace application
