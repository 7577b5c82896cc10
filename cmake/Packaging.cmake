# The Debian package: cmake --build <build> --target package writes
# quillmere-card-drawer_<version>_<arch>.deb from the install rules, so the
# package holds exactly what `cmake --install` places under /usr.
if(NOT PROJECT_IS_TOP_LEVEL OR NOT UNIX OR APPLE)
    return()
endif()

set(QUILLMERE_PACKAGE_NAME quillmere-card-drawer)

# What every Debian package carries in its documentation folder.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${QUILLMERE_PACKAGE_NAME})
quillmere_install_gzipped(packaging/changelog ${CMAKE_INSTALL_DATAROOTDIR}/doc/${QUILLMERE_PACKAGE_NAME})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QUILLMERE_PACKAGE_NAME})
# Debian's version has three parts; the Windows version block has four.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGE_VENDOR "Quillmere Card Drawer developers")
set(CPACK_PACKAGE_CONTACT "Quillmere Card Drawer developers <maintainers@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://example.org/quillmere-card-drawer)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card drawing aid for tabletop role-playing games")
set(CPACK_PACKAGE_DESCRIPTION [[
Quillmere Card Drawer draws cards for tabletop role-playing games played with
a 54-card pack: the 52 cards and a black and a red joker. It keeps four decks,
each with its own reshuffle rule, shows the drawn cards as pictures twelve at
a time and names the best poker hand they hold, jokers wild, with the Dead Man
Hand ranked above the royal flush.

The package also holds quillmere-odds, a command-line program that prints how
likely each best hand is among a given number of cards.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders the package creates get the usual modes whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian wants a game's programs in /usr/games, which root's PATH
# lacks; these are tools beside a game and stay in /usr/bin.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Dependencies from the libraries the programs link, through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
