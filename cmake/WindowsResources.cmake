# quillmere_windows_resources(TARGET DESCRIPTION MANIFEST): gives a Windows
# program its resources, from resources/WindowsProgram.rc.in: the icon
# MAINICON, a version block naming the program and DESCRIPTION, and the
# manifest configured from MANIFEST.
function(quillmere_windows_resources target description manifest)
    set(QUILLMERE_PROGRAM ${target})
    set(QUILLMERE_PROGRAM_DESCRIPTION "${description}")
    set(QUILLMERE_WINDOWS_ICON ${PROJECT_SOURCE_DIR}/resources/icons/QuillmereCardDrawer.ico)
    set(QUILLMERE_WINDOWS_MANIFEST ${PROJECT_BINARY_DIR}/resources/${target}.manifest)
    set(script ${PROJECT_BINARY_DIR}/resources/${target}.rc)
    configure_file(${manifest} ${QUILLMERE_WINDOWS_MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/resources/WindowsProgram.rc.in ${script} @ONLY)
    target_sources(${target} PRIVATE ${script})
    # The resource compiler reports no dependencies of its own.
    set_source_files_properties(${script}
        PROPERTIES OBJECT_DEPENDS "${QUILLMERE_WINDOWS_ICON};${QUILLMERE_WINDOWS_MANIFEST}")
endfunction()
