# Read by cpack for each package it makes: the installer is named for what it
# does, beside the zip of the same programs.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
