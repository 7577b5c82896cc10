# Compiles go through ccache when it is installed. Paths below the source
# folder are hashed relative to it, so that a second clone, in another folder,
# reuses the first one's objects. -DCMAKE_CXX_COMPILER_LAUNCHER= turns it off.
if(DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
    return()
endif()
find_program(QUILLMERE_CCACHE ccache)
if(QUILLMERE_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${QUILLMERE_CCACHE})
endif()
