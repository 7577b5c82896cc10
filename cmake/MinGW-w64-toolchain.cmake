# Cross build for 64-bit Windows from Debian with MinGW-w64
# (g++-mingw-w64-x86-64-posix), against a static Qt for Windows:
#
#   cmake -S . -B build-windows -G Ninja --toolchain cmake/MinGW-w64-toolchain.cmake
#
# QUILLMERE_WINDOWS_QT, a cache variable or else the environment variable of
# that name, is the folder of the unpacked Qt; without it, the folder that
# scripts/build-windows-qt.sh fills. The build machine's own Qt of the same
# version lends its host tools (moc, rcc, uic).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT QUILLMERE_WINDOWS_QT)
    set(QUILLMERE_WINDOWS_QT "$ENV{QUILLMERE_WINDOWS_QT}")
endif()
if(NOT QUILLMERE_WINDOWS_QT)
    set(QUILLMERE_WINDOWS_QT "$ENV{HOME}/.cache/quillmere/qt-6.4.2-mingw-static")
endif()
if(NOT EXISTS "${QUILLMERE_WINDOWS_QT}/lib/cmake/Qt6/Qt6Config.cmake")
    message(FATAL_ERROR "QUILLMERE_WINDOWS_QT must name the folder of a Qt for Windows built with MinGW-w64 "
                        "(holding lib/cmake/Qt6); it is \"${QUILLMERE_WINDOWS_QT}\".")
endif()
get_filename_component(QUILLMERE_WINDOWS_QT "${QUILLMERE_WINDOWS_QT}" ABSOLUTE)
set(QUILLMERE_WINDOWS_QT "${QUILLMERE_WINDOWS_QT}" CACHE PATH "Folder of the static Qt for Windows" FORCE)
# The compiler checks read this file again in projects of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUILLMERE_WINDOWS_QT)

# Qt's packages from its folder, everything else from MinGW-w64's; programs
# (the host tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH "${QUILLMERE_WINDOWS_QT}" /usr/x86_64-w64-mingw32)
set(CMAKE_PREFIX_PATH "${QUILLMERE_WINDOWS_QT}/lib/cmake")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host Qt says where it lives: Qt would look for its CMake files in
# <prefix>/lib/cmake, where a multiarch system such as Debian has none.
function(quillmere_ask_host_qt property out)
    execute_process(COMMAND qtpaths6 --query ${property} OUTPUT_VARIABLE answer
        OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed OR NOT answer)
        message(FATAL_ERROR "The build machine's Qt must tell its ${property}, but `qtpaths6 --query ${property}` "
                            "failed (${failed}); it comes with Debian's qt6-base-dev-tools.")
    endif()
    set(${out} "${answer}" PARENT_SCOPE)
endfunction()
quillmere_ask_host_qt(QT_HOST_PREFIX QT_HOST_PATH)
quillmere_ask_host_qt(QT_HOST_LIBS host_libraries)
set(QT_HOST_PATH_CMAKE_DIR "${host_libraries}/cmake")

# Each program stands alone: the C++ runtime and the threads library go into
# the .exe as Qt does, leaving only Windows' own DLLs to import.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
