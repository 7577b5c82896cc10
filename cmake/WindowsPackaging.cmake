# Packages for Windows users: cmake --build <build> --target package writes
# quillmere-card-drawer-<version>-win64.zip, both programs with a read-me and
# the legal notice to unpack anywhere, and
# quillmere-card-drawer-<version>-win64-setup.exe, an NSIS installer with a
# Start menu shortcut, an entry in Windows' list of installed apps and an
# uninstaller.
set(QUILLMERE_PACKAGE_NAME quillmere-card-drawer)
set(QUILLMERE_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(QUILLMERE_WINDOWS_PACKAGING ${PROJECT_SOURCE_DIR}/packaging/windows)

# Notepad's line ends.
configure_file(${QUILLMERE_WINDOWS_PACKAGING}/README.txt ${PROJECT_BINARY_DIR}/packaging/README.txt
    @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/LICENSE.txt
    @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/packaging/README.txt ${PROJECT_BINARY_DIR}/packaging/LICENSE.txt
    DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME ${QUILLMERE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${QUILLMERE_PACKAGE_VERSION})
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_VENDOR "Quillmere Card Drawer developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Draws cards from four decks and names the best poker hand they hold")
set(CPACK_PACKAGE_HOMEPAGE_URL https://example.org/quillmere-card-drawer)
set(CPACK_STRIP_FILES ON)
# The installer's own name ends in -setup; see WindowsPackageNames.cmake.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/WindowsPackageNames.cmake)

set(CPACK_PACKAGE_INSTALL_DIRECTORY "Quillmere Card Drawer")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Quillmere Card Drawer")
set(CPACK_PACKAGE_EXECUTABLES quillmere-card-drawer "Quillmere Card Drawer")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/packaging/LICENSE.txt)
set(CPACK_NSIS_PACKAGE_NAME "Quillmere Card Drawer")
set(CPACK_NSIS_DISPLAY_NAME "Quillmere Card Drawer")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME quillmere-card-drawer.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icons/QuillmereCardDrawer.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/icons/QuillmereCardDrawer.ico)
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_NSIS_CONTACT maintainers@example.org)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# A 64-bit installer for 64-bit programs: it sees the 64-bit Program Files
# and registry as they are, and runs where only 64-bit Windows code can.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The uninstaller removes the publisher's key too, which the installer made
# around the program's own (and which it would leave behind, empty).
string(CONCAT CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}'\n"
    "DeleteRegKey /ifempty SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}'")

include(CPack)
