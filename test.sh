#!/usr/bin/env bash
# Installs what is missing, then runs every test twice: built with clang under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, with the
# fuzzers run for a fixed time from their seed corpora; then built with GCC in
# Release, where the Debian package is built and checked too (a package of
# sanitized programs would check nothing a user gets). Then, when a Qt for
# Windows is given in QUILLMERE_WINDOWS_QT, the Windows programs cross-built
# and tested under Wine (scripts/test-windows.sh). Exits with the first
# failing ctest's code.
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

if "$quick"; then
    echo "== Quick: the tests, built with GCC in Release (no sanitizers, fuzzers or package) =="
    configure_and_build "$ROOT/build"
    cd "$ROOT/build"
    QT_QPA_PLATFORM=offscreen exec ctest --output-on-failure --parallel "$(nproc)" --label-exclude package
fi

# "3 min 20 s" since the leg began.
took() {
    echo "$((SECONDS / 60)) min $((SECONDS % 60)) s"
}

echo "== Every test and the fuzzers, built with clang under AddressSanitizer and UndefinedBehaviorSanitizer =="
SECONDS=0
configure_and_build "$ROOT/build-clang-sanitize" -- -DCMAKE_CXX_COMPILER=clang++ -DQUILLMERE_SANITIZE=ON -DQUILLMERE_FUZZ=ON -DQUILLMERE_BUILD_BENCHMARKS=OFF
sanitize_status=0
(cd "$ROOT/build-clang-sanitize" &&
    QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure --parallel "$(nproc)" --label-exclude package) || sanitize_status=$?
sanitize_took=$(took)

echo "== All tests, built with GCC in Release =="
SECONDS=0
configure_and_build "$ROOT/build"
status=0
(cd "$ROOT/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)") || status=$?
release_took=$(took)

windows_status=0
if [ -n "${QUILLMERE_WINDOWS_QT:-}" ]; then
    echo "== The Windows programs, cross-built with MinGW-w64 and tested under Wine =="
    SECONDS=0
    "$ROOT/scripts/test-windows.sh" || windows_status=$?
    windows_result="$([ "$windows_status" -eq 0 ] && echo passed || echo "FAILED ($windows_status)") in $(took)"
else
    echo "== Windows leg skipped: no Qt for Windows given (QUILLMERE_WINDOWS_QT, see the README) =="
    windows_result=skipped
fi

echo "== Summary: clang with sanitizers and fuzzers $([ "$sanitize_status" -eq 0 ] && echo passed || echo "FAILED ($sanitize_status)") in $sanitize_took; GCC Release $([ "$status" -eq 0 ] && echo passed || echo "FAILED ($status)") in $release_took; Windows under Wine $windows_result =="
for leg_status in "$sanitize_status" "$windows_status"; do
    if [ "$status" -eq 0 ]; then
        status=$leg_status
    fi
done
exit "$status"
