# Sourced by run.sh, test.sh and scripts/test-windows.sh: installs what is
# missing, and gives them configure_and_build.
set -euo pipefail

PACKAGES=(
    build-essential cmake
    clang libclang-rt-14-dev llvm clang-format
    qt6-base-dev qt6-base-dev-tools
    libgtest-dev libbenchmark-dev
    fonts-dejavu-core fonts-wine  # the faces the window tests lay their text out in
    desktop-file-utils appstream
    dpkg-dev file lintian man-db
    xvfb dbus at-spi2-core python3-pyatspi
)

# What the Windows programs are built and tested with (scripts/test-windows.sh).
WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build
    wine wine64 nsis icoutils unzip python3 fonts-dejavu-core
)

APT_UPDATED=
# install_missing_packages [PACKAGE...]: PACKAGES unless others are named.
install_missing_packages() {
    local missing=()
    local package
    for package in "${@:-${PACKAGES[@]}}"; do
        # A package whose triggers have yet to run is installed all the same.
        case "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" in
            installed | triggers-pending | triggers-awaited) ;;
            *) missing+=("$package") ;;
        esac
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    if [ -z "$APT_UPDATED" ]; then
        "${sudo[@]}" apt-get update -qq
        APT_UPDATED=1
    fi
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build PRESET [--target NAME]...: configures the build folder
# of a preset of CMakePresets.json and builds it, or the targets named, on
# every core.
configure_and_build() {
    local preset="$1"
    shift
    local target=()
    while [ "${1:-}" = "--target" ]; do
        target+=(--target "$2")
        shift 2
    done
    (cd "$ROOT" &&
        cmake --preset "$preset" >/dev/null &&
        cmake --build --preset "$preset" --parallel "$(nproc)" "${target[@]}")
}

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
install_missing_packages
