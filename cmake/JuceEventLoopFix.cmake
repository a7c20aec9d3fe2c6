# The framework's Linux event loop (7.0.5 and 8.0.6) collects the callbacks of the ready file
# descriptors into one member list and walks it. A modal loop started from one of
# those callbacks (a dialog opened by a message) dispatches again and refills that
# same list, so when the dialog ends the outer walk goes on through destroyed
# entries and can call a freed callback. Here the framework's juce_events.cpp is
# compiled from a copy whose dispatch walks a list of its own and skips a callback
# that an earlier one in the same walk unregistered; everything else is the
# framework's file as installed.

selvarine_patch_juce_module(juce_events ${SELVARINE_JUCE_MESSAGING_FILE} [=[
        callbackStorage.clear();
        getFunctionsToCallThisTime (callbackStorage);

        // CriticalSection should be available during the callback
        for (auto& fn : callbackStorage)
            (*fn)();

        return ! callbackStorage.empty();]=] [=[
        std::vector<SharedCallback> toCall;
        getFunctionsToCallThisTime (toCall);

        // CriticalSection should be available during the callback. A callback earlier in
        // the walk may have unregistered a later one, whose owner may be gone by now.
        for (auto& fn : toCall)
        {
            const auto stillRegistered = [&]
            {
                const ScopedLock sl (lock);
                return std::any_of (callbacks.begin(), callbacks.end(),
                                    [&] (const auto& entry) { return entry.second == fn; });
            }();

            if (stillRegistered)
                (*fn)();
        }

        return ! toCall.empty();]=])
