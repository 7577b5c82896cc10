# Starts the program with no display to reach and checks that it says so in
# one line on stderr and exits with code 1, instead of Qt's abort.
# Usage: cmake -DPROGRAM=path -P NoDisplay.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ${PROGRAM}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 60)
set(expected "Quillmere Card Drawer: no display found: start it from a desktop session (or set DISPLAY).\n")
if(NOT result STREQUAL "1" OR NOT errors STREQUAL expected OR NOT output STREQUAL "")
    message(FATAL_ERROR "Without a display: exit code ${result}, stdout [${output}], stderr [${errors}]")
endif()
