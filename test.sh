#!/usr/bin/env bash
# Installs what is missing, then runs every test twice: built with clang under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, with the
# fuzzers run for a fixed time from their seed corpora; then built with GCC in
# Release, where the Debian package is built and checked too (a package of
# sanitized programs would check nothing a user gets). Then, when a Qt for
# Windows is given in QUILLMERE_WINDOWS_QT, the Windows programs cross-built
# and tested under Wine (scripts/test-windows.sh). Each leg is a preset of
# CMakePresets.json, and each runs whatever the one before it did. Exits with
# the status of the first leg that failed, its build's or its tests', and 0
# when none did; a skipped Windows leg is no failure.
#
# ./test.sh --quick runs only the GCC Release build's tests, without the
# package: the developers' loop between two whole runs.
quick=false
case "${1:-}" in
    --quick) quick=true ;;
    "") ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac
source "$(dirname "$0")/scripts/setup.sh"

# build_and_test PRESET [CTEST_OPTION...]
build_and_test() {
    local preset=$1
    shift
    configure_and_build "$preset" &&
        (cd "$ROOT" && ctest --preset "$preset" --parallel "$(nproc)" "$@")
}

if "$quick"; then
    echo "== Quick: the tests, built with GCC in Release (no sanitizers, fuzzers or package) =="
    build_and_test release --label-exclude package
    exit
fi

status=0
results=()
# run_leg NAME COMMAND...: runs one leg, whose result and time go into the
# summary, and whose status becomes the run's when it is the first to fail.
run_leg() {
    local name=$1
    shift
    SECONDS=0
    local leg_status=0
    "$@" || leg_status=$?
    local took="$((SECONDS / 60)) min $((SECONDS % 60)) s"
    if [ "$leg_status" -eq 0 ]; then
        results+=("$name passed in $took")
    else
        results+=("$name FAILED ($leg_status) in $took")
        if [ "$status" -eq 0 ]; then
            status=$leg_status
        fi
    fi
}

echo "== Every test and the fuzzers, built with clang under AddressSanitizer and UndefinedBehaviorSanitizer =="
run_leg "clang with sanitizers and fuzzers" build_and_test sanitize

echo "== All tests, built with GCC in Release =="
run_leg "GCC Release" build_and_test release

if [ -n "${QUILLMERE_WINDOWS_QT:-}" ]; then
    echo "== The Windows programs, cross-built with MinGW-w64 and tested under Wine =="
    run_leg "Windows under Wine" "$ROOT/scripts/test-windows.sh"
else
    echo "== Windows leg skipped: no Qt for Windows given (QUILLMERE_WINDOWS_QT, see the README) =="
    results+=("Windows under Wine skipped")
fi

summary=$(printf '%s; ' "${results[@]}")
echo "== Summary: ${summary%; } =="
exit "$status"
