# GoogleTest for the Windows build: compiled from the sources that Debian's
# libgtest-dev ships, since Debian has no GoogleTest built for MinGW-w64.
# Its own CMake names the libraries GTest::gtest and GTest::gtest_main, as
# find_package(GTest) does.
set(QUILLMERE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source folder")
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
add_subdirectory(${QUILLMERE_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
