# The framework fixes below were written for JUCE 7.0.5 (Debian 12) and checked again for
# JUCE 8.0.6 (Debian 13), whose files hold the same passages under new names. Any other
# version stops the configuration until they have been checked for it too.
if(JUCE_VERSION VERSION_EQUAL 7.0.5)
    set(SELVARINE_JUCE_MESSAGING_FILE native/juce_linux_Messaging.cpp)
    set(SELVARINE_JUCE_WINDOW_SYSTEM_FILE native/x11/juce_linux_XWindowSystem.cpp)
elseif(JUCE_VERSION VERSION_EQUAL 8.0.6)
    set(SELVARINE_JUCE_MESSAGING_FILE native/juce_Messaging_linux.cpp)
    set(SELVARINE_JUCE_WINDOW_SYSTEM_FILE native/juce_XWindowSystem_linux.cpp)
else()
    message(FATAL_ERROR "JUCE ${JUCE_VERSION} is not a version the framework fixes in cmake/ were checked for "
        "(7.0.5 and 8.0.6): check each against this version's files first")
endif()

# Compiles one JUCE module from a copy in the build folder in which one of its
# files has one passage replaced: `old` must stand in the installed file exactly,
# or the configuration stops, so a changed framework file is noticed. The copy's
# other relative includes resolve in the framework's own folder.
function(selvarine_patch_juce_module module file old new)
    set(installed ${JUCE_MODULES_DIR}/${module})
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${module}_fixed)
    file(READ ${installed}/${file} text)
    string(FIND "${text}" "${old}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${module}/${file} is not the JUCE ${JUCE_VERSION} file its fix was written for")
    endif()
    string(REPLACE "${old}" "${new}" text "${text}")
    file(WRITE ${copy}/${file}.new "${text}")
    file(COPY_FILE ${copy}/${file}.new ${copy}/${file} ONLY_IF_DIFFERENT)
    file(COPY_FILE ${installed}/${module}.cpp ${copy}/${module}.cpp ONLY_IF_DIFFERENT)

    set_source_files_properties(${installed}/${module}.cpp PROPERTIES HEADER_FILE_ONLY ON)
    set_source_files_properties(${copy}/${module}.cpp PROPERTIES
        INCLUDE_DIRECTORIES ${installed}
        SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON COMPILE_OPTIONS "-w;${SELVARINE_JUCE_COMPILE_OPTIONS}")
    target_sources(selvarine_core PRIVATE ${copy}/${module}.cpp)
endfunction()
