#pragma once

#include "base/Singleton.h"
#include "editing/TuningEditUndoCommitter.h"

#include <juce_data_structures/juce_data_structures.h>

namespace editing
{

// The one undo history of the library. Every perform, undo, redo and history
// change reaches the data change broadcaster, the current program and the
// current tunings; tuning edits stored by the current tunings become undo steps.
class ApplicationUndoManager : public juce::UndoManager,
                               public base::Singleton<ApplicationUndoManager>,
                               public juce::DeletedAtShutdown
{
public:
    static constexpr int maxStoredUnits = 2000000;
    static constexpr int minStoredTransactions = 20;

    ApplicationUndoManager();
    ~ApplicationUndoManager() override;

private:
    // The model objects are looked up at each change rather than kept as
    // listeners, so one that is already gone is never called.
    struct ModelNotifier : juce::ChangeListener
    {
        void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    };

    ModelNotifier modelNotifier;
    TuningEditUndoCommitter tuningEditCommitter;

    JUCE_DECLARE_NON_COPYABLE(ApplicationUndoManager)
};

} // namespace editing
