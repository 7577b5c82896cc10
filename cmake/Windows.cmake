# The Windows build, cross-compiled with cmake/MinGW-w64-toolchain.cmake: its
# programs run under Wine for the tests, and CPack makes the portable zip and
# the installer.
if(NOT WIN32)
    return()
endif()

include(WindowsResources)

if(CMAKE_CROSSCOMPILING)
    # ctest runs every Windows program of the build through Wine.
    configure_file(${PROJECT_SOURCE_DIR}/tests/windows/run-under-wine.sh.in
        ${PROJECT_BINARY_DIR}/run-under-wine.sh @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/tests/windows/run-qt-test-under-wine.sh.in
        ${PROJECT_BINARY_DIR}/run-qt-test-under-wine.sh @ONLY)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/run-under-wine.sh)
endif()

# The programs stand at the top of the install folder, beside their read-me.
set(CMAKE_INSTALL_BINDIR . CACHE STRING "Programs, within the install folder")
if(PROJECT_IS_TOP_LEVEL)
    include(WindowsPackaging)
endif()
