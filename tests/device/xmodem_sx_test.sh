#!/usr/bin/env bash
# A real XModem download: lrzsz's sx sends files over a socat pseudo-terminal
# pair into tvd-cli xmodem. The output must hold every block, the last one
# padded with 0x1A as sx pads it.
# Usage: xmodem_sx_test.sh TVD-CLI
set -euo pipefail
cli=$1
for p in sx socat; do
    command -v "$p" >/dev/null || { echo "FAIL: $p is missing (scripts/install_deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
kinder=()
aufraeumen() {
    for p in "${kinder[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap aufraeumen EXIT

# Waits, with a deadline, until socat has made both ends of the line.
links_abwarten() {
    local frist=$((SECONDS + 10))
    until [ -e "$work/sender" ] && [ -e "$work/empfaenger" ]; do
        if [ $SECONDS -ge $frist ]; then echo "FAIL: socat made no pseudo-terminals"; cat "$work/socat.log"; exit 1; fi
        sleep 0.02
    done
}

# uebertragen BYTES OUT EXPECTED-STATUS
uebertragen() {
    local bytes=$1 aus=$2 erwartet=$3
    rm -f "$work/sender" "$work/empfaenger"
    head -c "$bytes" /dev/urandom >"$work/ein"
    socat -d -d pty,raw,echo=0,link="$work/sender" pty,raw,echo=0,link="$work/empfaenger" 2>"$work/socat.log" &
    local socat_pid=$!
    kinder+=("$socat_pid")
    links_abwarten
    # sx first: it has to be listening when the receiver sends its first NAK.
    sx -q "$work/ein" <"$work/sender" >"$work/sender" 2>"$work/sx.log" &
    local sx_pid=$!
    kinder+=("$sx_pid")
    local status=0
    timeout 120 "$cli" xmodem "$work/empfaenger" "$aus" 2>"$work/cli.log" || status=$?
    if [ "$status" -ne "$erwartet" ]; then
        echo "FAIL: $bytes bytes: tvd-cli exit status $status, expected $erwartet"; cat "$work/cli.log"; exit 1
    fi
    # sx ends once its EOT is acknowledged.
    local frist=$((SECONDS + 20))
    while kill -0 "$sx_pid" 2>/dev/null; do
        if [ $SECONDS -ge $frist ]; then echo "FAIL: $bytes bytes: sx did not finish"; cat "$work/sx.log"; exit 1; fi
        sleep 0.02
    done
    local sx_status=0
    wait "$sx_pid" || sx_status=$?
    kill "$socat_pid" 2>/dev/null || true
    wait "$socat_pid" 2>/dev/null || true
    if [ "$sx_status" -ne 0 ]; then
        echo "FAIL: $bytes bytes: sx exit status $sx_status"; cat "$work/sx.log"; exit 1
    fi
}

for bytes in 1 128 129 100000; do
    uebertragen "$bytes" "$work/aus" 0
    auffuellen=$(((128 - bytes % 128) % 128))
    { cat "$work/ein"; head -c "$auffuellen" /dev/zero | tr '\0' '\032'; } >"$work/erwartet"
    if ! cmp "$work/erwartet" "$work/aus"; then
        echo "FAIL: $bytes bytes: the output differs from the sent blocks"; exit 1
    fi
    bloecke=$(((bytes + 127) / 128))
    grep -q "^transfer complete: $bloecke blocks" "$work/cli.log" || { echo "FAIL: $bytes bytes: no completion"; cat "$work/cli.log"; exit 1; }
    echo "ok: $bytes bytes, $bloecke blocks"
done

# A target that cannot be written: the transfer runs, then exit status 1.
uebertragen 300 "$work/kein/ordner/aus" 1
grep -q "cannot write" "$work/cli.log" || { echo "FAIL: no write error reported"; exit 1; }
echo "ok: unwritable target reported"

# Ctrl+C before any block: exit status 5 and an empty file, as Abbruch leaves it.
rm -f "$work/sender" "$work/empfaenger"
socat pty,raw,echo=0,link="$work/sender" pty,raw,echo=0,link="$work/empfaenger" 2>"$work/socat.log" &
kinder+=("$!")
links_abwarten
"$cli" xmodem "$work/empfaenger" "$work/abgebrochen" 2>"$work/cli.log" &
cli_pid=$!
kinder+=("$cli_pid")
frist=$((SECONDS + 10))
until grep -q "^waiting for the sender" "$work/cli.log"; do
    if [ $SECONDS -ge $frist ]; then echo "FAIL: tvd-cli did not start the transfer"; cat "$work/cli.log"; exit 1; fi
    sleep 0.02
done
kill -INT "$cli_pid"
status=0
wait "$cli_pid" || status=$?
if [ "$status" -ne 5 ] || [ ! -f "$work/abgebrochen" ] || [ -s "$work/abgebrochen" ]; then
    echo "FAIL: Ctrl+C gave exit status $status and not an empty file"; cat "$work/cli.log"; exit 1
fi
echo "ok: Ctrl+C writes what was received and ends with 5"
