#!/usr/bin/env bash
# Compares XModem download times over a pseudo-terminal pair: lrzsz's sx sends
# the same file (1 MB by default) into tvd-cli xmodem and into lrzsz's own rx.
# A pseudo-terminal ignores the baud rate, so this measures the receivers'
# turnaround per block, not the line.
# Usage: bench/xmodem_vergleich.sh TVD-CLI [BYTES] [RUNS]
set -euo pipefail
cli=$1
bytes=${2:-1048576}
laeufe=${3:-3}

work=$(mktemp -d)
kinder=()
aufraeumen() {
    for p in "${kinder[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap aufraeumen EXIT
head -c "$bytes" /dev/urandom >"$work/ein"

# messen COMMAND...: one transfer into $work/aus; sets dauer to the seconds it took.
messen() {
    rm -f "$work/sender" "$work/empfaenger" "$work/aus"
    socat pty,raw,echo=0,link="$work/sender" pty,raw,echo=0,link="$work/empfaenger" &
    local socat_pid=$!
    kinder+=("$socat_pid")
    local frist=$((SECONDS + 10))
    until [ -e "$work/sender" ] && [ -e "$work/empfaenger" ]; do
        [ $SECONDS -lt $frist ] || { echo "socat made no pseudo-terminals" >&2; exit 1; }
        sleep 0.02
    done
    sx -q "$work/ein" <"$work/sender" >"$work/sender" 2>/dev/null &
    local sx_pid=$!
    kinder+=("$sx_pid")
    local anfang ende
    anfang=$(date +%s.%N)
    "$@" 2>"$work/fehler" || { echo "receiver failed:" >&2; tail -3 "$work/fehler" >&2; exit 1; }
    ende=$(date +%s.%N)
    # rx may leave sx waiting for the answer to its last EOT; the file is complete.
    kill "$sx_pid" 2>/dev/null || true
    wait "$sx_pid" 2>/dev/null || true
    kill "$socat_pid" 2>/dev/null || true
    wait "$socat_pid" 2>/dev/null || true
    local gross=$((bytes + (128 - bytes % 128) % 128))
    [ "$(stat -c %s "$work/aus")" -eq "$gross" ] || { echo "incomplete transfer" >&2; exit 1; }
    dauer=$(echo "$anfang $ende" | awk '{ printf "%.3f", $2 - $1 }')
}

printf '%-10s %s\n' receiver "seconds for $bytes bytes, $laeufe runs"
for lauf in $(seq "$laeufe"); do
    messen "$cli" xmodem "$work/empfaenger" "$work/aus"
    printf 'tvd-cli    %s\n' "$dauer"
    # rx takes no path with a folder in it.
    messen sh -c "cd '$work' && exec rx -q aus <empfaenger >empfaenger"
    printf 'rx         %s\n' "$dauer"
done
