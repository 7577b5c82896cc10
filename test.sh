#!/usr/bin/env bash
# Installs what is missing, runs the model's tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, then builds everything in Release and runs every
# test. Exits with the first failing ctest's code.
source "$(dirname "$0")/scripts/setup.sh"

echo "== Model tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
configure_and_build "$ROOT/build-sanitize" --target model_tests -- -DQUILLMERE_SANITIZE=ON -DQUILLMERE_BUILD_UI=OFF -DQUILLMERE_BUILD_BENCHMARKS=OFF
sanitize_status=0
(cd "$ROOT/build-sanitize" &&
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure --parallel "$(nproc)" -L model) || sanitize_status=$?

echo "== All tests =="
configure_and_build "$ROOT/build"
status=0
(cd "$ROOT/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)") || status=$?

if [ "$status" -eq 0 ]; then
    status=$sanitize_status
fi
exit "$status"
