#!/usr/bin/env bash
# The Windows leg of ./test.sh, which also runs on its own: cross-builds the
# programs and their tests for 64-bit Windows with MinGW-w64 against the
# static Qt in QUILLMERE_WINDOWS_QT (see the README), in build-windows/, and
# runs the tests under Wine in a Wine prefix made for this run: the model,
# odds and window tests, the programs' resources, and the zip and installer
# with what installing and uninstalling leave behind. Exits with ctest's code.
source "$(dirname "$0")/setup.sh"
install_missing_packages "${WINDOWS_PACKAGES[@]}"

if [ ! -f "${QUILLMERE_WINDOWS_QT:-}/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "QUILLMERE_WINDOWS_QT must name the folder of a Qt for Windows; it is \"${QUILLMERE_WINDOWS_QT:-}\"." >&2
    exit 2
fi
dir=$ROOT/build-windows
export QUILLMERE_WINEPREFIX=$dir/wine-prefix
end_wine() {
    if [ -d "$QUILLMERE_WINEPREFIX" ]; then
        WINEPREFIX=$QUILLMERE_WINEPREFIX wineserver -k 2>/dev/null || true
    fi
}
end_wine
rm -rf "$QUILLMERE_WINEPREFIX" "$QUILLMERE_WINEPREFIX.lock"
trap end_wine EXIT

configure_and_build "$dir" -- -G Ninja --toolchain "$ROOT/cmake/MinGW-w64-toolchain.cmake" \
    -DQUILLMERE_BUILD_BENCHMARKS=OFF
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)"
