#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program.
source "$(dirname "$0")/scripts/setup.sh"

configure_and_build "$ROOT/build"

PROGRAM="$ROOT/build/app/quillmere-card-drawer"
if [ ! -x "$PROGRAM" ]; then
    echo "Everything is built, but the window is not built yet: there is no program to start."
    exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: start ./run.sh from a desktop session (or set DISPLAY)." >&2
    exit 1
fi
exec "$PROGRAM"
