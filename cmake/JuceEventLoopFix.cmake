# JUCE 7.0.5's Linux event loop collects the callbacks of the ready file
# descriptors into one member list and walks it. A modal loop started from one of
# those callbacks (a dialog opened by a message) dispatches again and refills that
# same list, so when the dialog ends the outer walk goes on through destroyed
# entries and can call a freed callback. Here the framework's juce_events.cpp is
# compiled from a copy whose dispatch walks a list of its own and skips a callback
# that an earlier one in the same walk unregistered; everything else is the
# framework's file as installed.

set(SELVARINE_JUCE_EVENTS_DIR /usr/share/juce/modules/juce_events)
set(SELVARINE_JUCE_EVENTS_COPY ${CMAKE_CURRENT_BINARY_DIR}/juce_events_fixed)

file(READ ${SELVARINE_JUCE_EVENTS_DIR}/native/juce_linux_Messaging.cpp selvarine_messaging)
set(selvarine_shared_walk [=[
        callbackStorage.clear();
        getFunctionsToCallThisTime (callbackStorage);

        // CriticalSection should be available during the callback
        for (auto& fn : callbackStorage)
            (*fn)();

        return ! callbackStorage.empty();]=])
set(selvarine_own_walk [=[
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
string(FIND "${selvarine_messaging}" "${selvarine_shared_walk}" selvarine_walk_at)
if(selvarine_walk_at EQUAL -1)
    message(FATAL_ERROR "juce_linux_Messaging.cpp is not the JUCE 7.0.5 file the event loop fix was written for")
endif()
string(REPLACE "${selvarine_shared_walk}" "${selvarine_own_walk}" selvarine_messaging "${selvarine_messaging}")
file(WRITE ${SELVARINE_JUCE_EVENTS_COPY}/native/juce_linux_Messaging.cpp.new "${selvarine_messaging}")
file(COPY_FILE ${SELVARINE_JUCE_EVENTS_COPY}/native/juce_linux_Messaging.cpp.new
    ${SELVARINE_JUCE_EVENTS_COPY}/native/juce_linux_Messaging.cpp ONLY_IF_DIFFERENT)
file(COPY_FILE ${SELVARINE_JUCE_EVENTS_DIR}/juce_events.cpp ${SELVARINE_JUCE_EVENTS_COPY}/juce_events.cpp
    ONLY_IF_DIFFERENT)

set_source_files_properties(${SELVARINE_JUCE_EVENTS_DIR}/juce_events.cpp PROPERTIES HEADER_FILE_ONLY ON)
# The copy's other relative includes resolve in the framework's own folder.
set_source_files_properties(${SELVARINE_JUCE_EVENTS_COPY}/juce_events.cpp PROPERTIES
    INCLUDE_DIRECTORIES ${SELVARINE_JUCE_EVENTS_DIR}
    SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON COMPILE_OPTIONS "-w;${SELVARINE_JUCE_COMPILE_OPTIONS}")
target_sources(selvarine_core PRIVATE ${SELVARINE_JUCE_EVENTS_COPY}/juce_events.cpp)
