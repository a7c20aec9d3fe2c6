# Compiles one JUCE module from a copy in the build folder in which one of its
# files has one passage replaced: `old` must stand in the installed file exactly,
# or the configuration stops, so a different framework version is noticed. The
# copy's other relative includes resolve in the framework's own folder.
function(selvarine_patch_juce_module module file old new)
    set(installed /usr/share/juce/modules/${module})
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${module}_fixed)
    file(READ ${installed}/${file} text)
    string(FIND "${text}" "${old}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${module}/${file} is not the JUCE 7.0.5 file its fix was written for")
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
