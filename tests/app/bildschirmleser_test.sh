#!/usr/bin/env bash
# Every window read through the accessibility bus, as a screen reader on
# Linux reads it: an X server (Xvfb), a private session bus (dbus-launch) and
# AT-SPI's bus with its registry (at-spi-bus-launcher), all started here and
# ended again by their own ids, also when a step fails; then the walker opens
# the windows and reads them.
# Usage: bildschirmleser_test.sh PROGRAM DE|EN DATA_FILE
set -euo pipefail

programm=$1
sprache=$2
datei=$3
hier=$(cd "$(dirname "$0")" && pwd)

for p in Xvfb dbus-launch dbus-send /usr/libexec/at-spi-bus-launcher /usr/bin/python3 ps; do
    command -v "$p" >/dev/null || { echo "missing: $p (scripts/install_deps.sh installs it)" >&2; exit 1; }
done

ordner=$(mktemp -d)
xvfb_pid='' bus_pid='' starter_pid=''

# The starter's own bus and the registry on it are its children and
# grandchildren, and whatever the session bus started on demand is the bus's:
# collected before their parents go, so that each is ended by its id.
nachkommen() {
    local kind
    for kind in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        nachkommen "$kind"
        echo "$kind"
    done
}

aufraeumen() {
    local status=$? pids=()
    if [ -n "$starter_pid" ]; then
        mapfile -t pids < <(nachkommen "$starter_pid")
        pids+=("$starter_pid")
    fi
    if [ -n "$bus_pid" ]; then
        mapfile -t -O "${#pids[@]}" pids < <(nachkommen "$bus_pid")
        pids+=("$bus_pid")
    fi
    [ -n "$xvfb_pid" ] && pids+=("$xvfb_pid")
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    # Not all are our children (the session bus forked itself away): each is
    # waited for by its id, and ended hard if it does not go.
    laeuft() { kill -0 "$1" 2>/dev/null && [ "$(ps -o stat= -p "$1" | cut -c1)" != Z ]; }
    for p in "${pids[@]}"; do
        local frist=$((SECONDS + 10))
        while laeuft "$p" && [ $SECONDS -lt $frist ]; do sleep 0.1; done
        if laeuft "$p"; then kill -9 "$p" 2>/dev/null || true; fi
    done
    rm -rf "$ordner"
    exit "$status"
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM

# Waits until the command succeeds, at most $1 seconds.
warten() {
    local frist=$((SECONDS + $1)) was=$2
    shift 2
    until "$@"; do
        if [ $SECONDS -ge $frist ]; then
            echo "timed out waiting for $was" >&2
            return 1
        fi
        sleep 0.1
    done
}

# A display number of its own: Xvfb picks a free one and writes it to the file.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1600x1000x24 3>"$ordner/display" >"$ordner/xvfb.log" 2>&1 &
xvfb_pid=$!
warten 30 "Xvfb" test -s "$ordner/display" || { cat "$ordner/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(tr -d '\n' <"$ordner/display")"

# The accessibility bus puts its socket under XDG_RUNTIME_DIR: one of our own.
export XDG_RUNTIME_DIR=$ordner/laufzeit
mkdir -m 700 "$XDG_RUNTIME_DIR"
eval "$(dbus-launch --sh-syntax)"
bus_pid=$DBUS_SESSION_BUS_PID

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$ordner/atspi.log" 2>&1 &
starter_pid=$!
busadresse() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
# Asked only once the starter owns the name: an earlier question would have
# the session bus start a starter of its own.
eigentuemer() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
warten 30 "the accessibility bus" eigentuemer || { cat "$ordner/atspi.log" >&2; exit 1; }
warten 30 "the accessibility bus address" busadresse

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/bin/python3 "$hier/bildschirmleser_rundgang.py" "$programm" "$sprache" "$datei"
