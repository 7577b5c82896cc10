#!/usr/bin/env bash
# Builds the Qt that the Windows build links: a static Qt 6.4.2 (Core, Gui,
# Widgets, Test; the platform plugins windows and offscreen) for 64-bit Windows
# with MinGW-w64, from the source of Debian 12's own qt6-base package, whose
# host tools (moc, rcc, uic) of the same version the builds then use.
#
#   scripts/build-windows-qt.sh [PREFIX [WORK_DIR]]
#
# PREFIX, ~/.cache/quillmere/qt-6.4.2-mingw-static unless given, receives the
# Qt; give it to the Windows build as QUILLMERE_WINDOWS_QT (see the README).
# WORK_DIR holds the source and the build (a temporary folder unless given;
# about 3 GB). It takes 70 to 90 minutes on two cores. Root is needed only to
# install missing packages. Tablet events are left out: Debian's source lacks
# the Wintab header that the Windows plugin needs for them.
set -euo pipefail

version=6.4.2
debian_version=6.4.2+dfsg-10
prefix="$(realpath -m "${1:-$HOME/.cache/quillmere/qt-$version-mingw-static}")"
work="$(realpath -m "${2:-$(mktemp -d)}")"

packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build cmake qt6-base-dev qt6-base-dev-tools xz-utils)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)
case "$host_qt" in
    "$version"+*) ;;
    *) echo "Debian's Qt is $host_qt; its host tools must be Qt $version." >&2; exit 1 ;;
esac

mkdir -p "$work"
cd "$work"

# Debian's source package, verified by apt, through a source list and package
# lists of this folder's own: the machine's apt set-up stays as it is.
mkdir -p apt/lists/partial apt/archives/partial
cat > apt/sources.list <<'SOURCES'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
SOURCES
apt_here=(-o Dir::Etc::sourcelist="$work/apt/sources.list" -o Dir::Etc::sourceparts=-
          -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt" -o APT::Get::List-Cleanup=0)
apt-get "${apt_here[@]}" update -qq
apt-get "${apt_here[@]}" source --download-only "qt6-base=$debian_version"
tar xf "qt6-base_$version+dfsg.orig.tar.xz"

cat > mingw-w64.cmake <<'TOOLCHAIN'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN

# Everything Qt would otherwise look for on the system comes from its own
# source, and what the programs do not use is left out.
cmake -G Ninja -S "qtbase-everywhere-src-$version" -B build \
    -DCMAKE_TOOLCHAIN_FILE="$work/mingw-w64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_doubleconversion=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_openssl=OFF -DFEATURE_tabletevent=OFF
ninja -C build -j "$(nproc)"
ninja -C build install

echo "Qt for Windows is in $prefix. Build the Windows programs with:"
echo "  QUILLMERE_WINDOWS_QT=$prefix cmake -S . -B build-windows --toolchain cmake/MinGW-w64-toolchain.cmake"
