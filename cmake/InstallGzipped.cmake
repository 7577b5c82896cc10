include(GNUInstallDirs)

# quillmere_install_gzipped(SOURCE DESTINATION): installs SOURCE (relative to
# the current source folder) into DESTINATION as SOURCE's name plus .gz,
# compressed as Debian wants manual pages and changelogs: gzip -9, and -n so
# that the same text always gives the same bytes.
function(quillmere_install_gzipped source destination)
    if(NOT UNIX)
        return()
    endif()
    get_filename_component(name ${source} NAME)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/${source} > ${compressed}
        DEPENDS ${source}
        VERBATIM)
    add_custom_target(gzip-${name} ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${destination})
endfunction()
