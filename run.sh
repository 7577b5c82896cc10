#!/usr/bin/env bash
# Installs what is missing, builds the program and the odds program in
# Release (not the tests and benchmarks) and starts the program.
source "$(dirname "$0")/scripts/setup.sh"

configure_and_build release --target quillmere-card-drawer --target quillmere-odds

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: start ./run.sh from a desktop session (or set DISPLAY)." >&2
    exit 1
fi
exec "$ROOT/build/app/quillmere-card-drawer"
