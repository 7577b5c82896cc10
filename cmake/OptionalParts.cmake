# The tests and the benchmarks are each ON, OFF or AUTO (the default). AUTO
# builds them where they can be built and are of use, and one configure line
# says what it left out and why; ON insists, and fails where they cannot be
# built.

# quillmere_optional_part(VARIABLE WHAT REASON): resolves VARIABLE to ON or
# OFF; under AUTO, a REASON (empty when there is none) leaves WHAT out.
function(quillmere_optional_part variable what reason)
    set(${variable} AUTO CACHE STRING "Build ${what}: ON, OFF or AUTO (where they can be built)")
    set_property(CACHE ${variable} PROPERTY STRINGS AUTO ON OFF)
    if(NOT ${variable} STREQUAL "AUTO")
        return()
    endif()
    if(NOT PROJECT_IS_TOP_LEVEL)
        set(${variable} OFF PARENT_SCOPE)
    elseif(reason)
        set(${variable} OFF PARENT_SCOPE)
        set(QUILLMERE_LEFT_OUT ${QUILLMERE_LEFT_OUT} "${what} (${reason})" PARENT_SCOPE)
    else()
        set(${variable} ON PARENT_SCOPE)
    endif()
endfunction()

set(QUILLMERE_LEFT_OUT)
set(no_tests)
set(no_benchmarks)
if(CMAKE_CROSSCOMPILING)
    # A cross build makes what users get; its tests run only under an emulator.
    set(no_tests "cross-compiling: -DQUILLMERE_BUILD_TESTS=ON adds them, to run under Wine")
    set(no_benchmarks "no Google Benchmark for ${CMAKE_SYSTEM_NAME}")
else()
    find_package(GTest QUIET)
    if(NOT GTest_FOUND)
        set(no_tests "no GoogleTest: Debian's libgtest-dev")
    endif()
    find_package(benchmark QUIET)
    if(NOT benchmark_FOUND)
        set(no_benchmarks "no Google Benchmark: Debian's libbenchmark-dev")
    endif()
endif()
quillmere_optional_part(QUILLMERE_BUILD_TESTS "the tests" "${no_tests}")
quillmere_optional_part(QUILLMERE_BUILD_BENCHMARKS "the benchmarks" "${no_benchmarks}")
if(QUILLMERE_LEFT_OUT)
    list(JOIN QUILLMERE_LEFT_OUT "; " left_out)
    message(STATUS "Left out: ${left_out}")
endif()
unset(no_tests)
unset(no_benchmarks)
unset(left_out)
