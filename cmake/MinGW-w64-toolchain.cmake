# Cross build for 64-bit Windows from Debian with MinGW-w64
# (g++-mingw-w64-x86-64-posix), against a static Qt for Windows:
#
#   cmake -S . -B build-windows --toolchain cmake/MinGW-w64-toolchain.cmake \
#         -DQUILLMERE_WINDOWS_QT=/path/to/qt-6.4.2-mingw-static
#
# QUILLMERE_WINDOWS_QT, a cache variable or else the environment variable of
# that name, is the folder of the unpacked Qt (scripts/build-windows-qt.sh
# makes one). Debian's own Qt of the same version lends its host tools (moc,
# rcc, uic).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT QUILLMERE_WINDOWS_QT)
    set(QUILLMERE_WINDOWS_QT "$ENV{QUILLMERE_WINDOWS_QT}")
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
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Each program stands alone: the C++ runtime and the threads library go into
# the .exe as Qt does, leaving only Windows' own DLLs to import.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
