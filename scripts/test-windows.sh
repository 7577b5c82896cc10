#!/usr/bin/env bash
# The Windows leg of ./test.sh, which also runs on its own. First the
# README's own commands for the Windows build, as written, in an empty
# build-windows/: they must make both programs and both packages, and no test
# program. Then the "windows" preset adds the tests to that folder, builds
# them and runs them under Wine in a Wine prefix made for this run: the
# model, odds and window tests, the programs' resources, and the zip and
# installer with what installing and uninstalling leave behind. The Qt for
# Windows is the one in QUILLMERE_WINDOWS_QT (see the README). Exits with the
# first failing step's status.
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
rm -rf "$dir"
trap end_wine EXIT

# The README's block of shell commands that names the Windows toolchain file.
readme_commands=$(awk '/^```/ { if (inside && block ~ /MinGW-w64-toolchain/) printf "%s", block
                                inside = /^```sh$/; block = ""; next }
                       inside { block = block $0 "\n" }' "$ROOT/README.md")
if [ -z "$readme_commands" ]; then
    echo "The README shows no commands that build for Windows with cmake/MinGW-w64-toolchain.cmake." >&2
    exit 2
fi
echo "-- The README's commands for Windows, as written:"
(cd "$ROOT" && bash -euxo pipefail -c "$readme_commands")
# What the build made for Windows to run: the two programs and the installer,
# and no test program; and the zip.
made=$(cd "$dir" && find . -name '*.exe' -not -path './CMakeFiles/*' -not -path './_CPack_Packages/*' | sort)
due=$(cd "$dir" && printf '%s\n' ./quillmere-card-drawer-*-win64-setup.exe ./quillmere-card-drawer.exe ./quillmere-odds.exe | sort)
if [ "$made" != "$due" ] || ! compgen -G "$dir/quillmere-card-drawer-*-win64.zip" >/dev/null; then
    echo "The README's commands made $(echo $made) and $(cd "$dir" && echo *.zip) in build-windows/, where" \
         "the two programs, the installer and the zip were due, and no test program." >&2
    exit 1
fi

echo "-- The tests, in the same folder, by the \"windows\" preset:"
configure_and_build windows
cd "$ROOT"
ctest --preset windows --parallel "$(nproc)"
