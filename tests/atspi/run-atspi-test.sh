#!/usr/bin/env bash
# Runs a program with accessibility on and an AT-SPI client against it, all in
# a private session bus, runtime directory and X server, so that nothing of the
# user's desktop takes part and parallel runs do not meet.
#
#   run-atspi-test.sh PROGRAM CLIENT.py [CLIENT ARGUMENTS...]
#   run-atspi-test.sh TEST-PROGRAM
#
# Without a client the program is itself the test: it runs there with
# accessibility on, and its exit status is the result.
#
# Every wait is bounded: a missing package or a program that never appears
# ends the run with a message well within a minute.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 PROGRAM [CLIENT.py [ARGUMENTS...]]" >&2
    exit 2
fi

# Debian's pyatspi belongs to the system's Python, not to any other on PATH.
PYTHON="${ATSPI_TEST_PYTHON:-/usr/bin/python3}"
LIBEXEC="${ATSPI_TEST_LIBEXEC:-/usr/libexec}"

fail() {
    echo "AT-SPI test: $*" >&2
    exit 1
}

if [ "${1:-}" != "--inside-session" ]; then
    for command in Xvfb dbus-run-session timeout; do
        command -v "$command" >/dev/null || fail "'$command' is missing (packages xvfb, dbus, coreutils)"
    done
    [ -x "$LIBEXEC/at-spi-bus-launcher" ] || fail "$LIBEXEC/at-spi-bus-launcher is missing (package at-spi2-core)"
    [ -x "$PYTHON" ] || fail "$PYTHON is missing (package python3)"
    "$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "Python cannot import pyatspi (package python3-pyatspi)"
    [ -x "$1" ] || fail "program '$1' not found"
    status=0
    timeout --kill-after=5 55 dbus-run-session -- "$0" --inside-session "$@" || status=$?
    [ "$status" -ne 124 ] || fail "the run took longer than 55 seconds"
    exit "$status"
fi
shift

program="$1"
shift
work="$(mktemp -d)"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# wait_for SECONDS PID NAME TASK LOG COMMAND...: waits until COMMAND succeeds,
# which process PID, called NAME, brings about by doing TASK. When PID ends
# first or SECONDS pass, the run ends with LOG and a message saying which.
wait_for() {
    local seconds="$1" pid="$2" name="$3" task="$4" log="$5"
    local deadline=$((SECONDS + seconds))
    shift 5
    until "$@"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            cat "$log" >&2
            fail "$name ended before it could $task"
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            cat "$log" >&2
            fail "$name did not $task within $seconds seconds"
        fi
        sleep 0.1
    done
}

# A display number that no other X server holds, chosen by the server itself.
# Without -noreset the server resets whenever its last client leaves, as the
# bus launcher does right after it has published the bus address on the root
# window: the reset wipes that address and refuses connections while it lasts,
# which the registry, starting just then, does not survive.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
pids+=("$xvfb_pid")
wait_for 10 "$xvfb_pid" Xvfb "give a display number" "$work/xvfb.log" test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"

# The accessibility bus, and on it the registry that clients and programs meet at.
# The launcher names the bus's socket after the display, in the user's runtime
# directory (else ~/.cache): a run of its own there keeps a run that ends from
# removing the socket of a later run given the same display number.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$LIBEXEC/at-spi-bus-launcher" --launch-immediately --a11y=1 >"$work/bus.log" 2>&1 &
launcher_pid=$!
pids+=("$launcher_pid")
session_call() {
    timeout 2 dbus-send --session --print-reply=literal "$@" 2>/dev/null | tr -d '[:space:]'
}
bus_launched() {
    [ "$(session_call --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus)" \
        = "booleantrue" ]
}
wait_for 10 "$launcher_pid" "the AT-SPI bus launcher" "start the bus" "$work/bus.log" bus_launched
address="$(session_call --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)" || true
[ -n "$address" ] || { cat "$work/bus.log" >&2; fail "the AT-SPI bus launcher gave no bus address"; }
# The bus starts the registry for the first call to it and holds the call
# until the registry answers; the registry's own messages land in the bus's log.
timeout 12 dbus-send --bus="$address" --reply-timeout=10000 --print-reply --dest=org.a11y.atspi.Registry \
    /org/a11y/atspi/registry org.a11y.atspi.Registry.GetRegisteredEvents >/dev/null ||
    { cat "$work/bus.log" >&2; fail "the AT-SPI registry did not answer"; }

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# run_for SECONDS COMMAND...: COMMAND's status, or 1 with a message when it
# takes longer.
run_for() {
    local status=0
    timeout "$@" || status=$?
    if [ "$status" -eq 124 ]; then
        echo "AT-SPI test: '${*:2}' did not end within $1 seconds" >&2
        status=1
    fi
    return "$status"
}

if [ $# -eq 0 ]; then
    status=0
    run_for 45 "$program" || status=$?
    exit "$status"
fi

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

status=0
run_for 45 "$PYTHON" "$@" || status=$?
if ! kill -0 "$program_pid" 2>/dev/null; then
    echo "AT-SPI test: the program ended during the test" >&2
    status=1
fi
if [ "$status" -ne 0 ]; then
    echo "--- program output ---" >&2
    cat "$work/program.log" >&2
fi
exit "$status"
