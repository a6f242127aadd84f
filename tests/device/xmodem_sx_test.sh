#!/usr/bin/env bash
# Real XModem downloads: lrzsz's sx sends files over socat pseudo-terminal
# pairs into tvd-cli xmodem. A clean line must give every block, the last one
# padded with 0x1A as sx pads it; a line that drops, doubles or flips a byte
# must give the same file or an honest failure, never a cut file called
# complete. Targets that cannot be written are refused before the first NAK, a
# full file system cancels the sender, and the signals end a transfer like
# Abbruch. Runs as root (the full file system is a small tmpfs).
# Usage: xmodem_sx_test.sh TVD-CLI
set -euo pipefail
cli=$1
hier=$(cd "$(dirname "$0")" && pwd)
for p in sx socat python3 mount umount mountpoint cmp; do
    command -v "$p" >/dev/null || { echo "FAIL: $p is missing (scripts/install_deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
voll="$work/voll"
kinder=()
aufraeumen() {
    for p in "${kinder[@]}"; do kill "$p" 2>/dev/null || true; done
    if mountpoint -q "$voll" 2>/dev/null; then umount "$voll" || umount -l "$voll" || true; fi
    rm -rf "$work"
}
trap aufraeumen EXIT

fail() {
    echo "FAIL: $*"
    for f in cli sx relay; do
        if [ -s "$work/$f.log" ]; then echo "--- $f.log"; tail -n 20 "$work/$f.log"; fi
    done
    exit 1
}

# warten BESCHREIBUNG SEKUNDEN BEFEHL...: polls the command until it holds.
warten() {
    local was=$1 frist=$((SECONDS + $2))
    shift 2
    until "$@"; do
        [ $SECONDS -lt $frist ] || fail "$was"
        sleep 0.02
    done
}

laeuft_nicht() { ! kill -0 "$1" 2>/dev/null; }

# paar NAME: a socat pseudo-terminal pair with the ends NAME.a and NAME.b.
paar() {
    rm -f "$work/$1.a" "$work/$1.b"
    socat pty,raw,echo=0,link="$work/$1.a" pty,raw,echo=0,link="$work/$1.b" 2>/dev/null &
    kinder+=("$!")
    warten "socat made no pseudo-terminals" 10 test -e "$work/$1.a" -a -e "$work/$1.b"
}

# leitung [STOERUNG...]: the line between tvd-cli ($prog) and sx ($geraet),
# through the faulty relay when a fault is given.
leitung() {
    relay_pid=
    # A log of the last case must not pass for this one's.
    rm -f "$work/cli.log" "$work/sx.log" "$work/relay.log"
    paar p
    prog="$work/p.a"
    geraet="$work/p.b"
    if [ $# -gt 0 ]; then
        paar g
        geraet="$work/g.b"
        python3 "$hier/stoerstrecke.py" "$work/p.b" "$work/g.a" "$@" >"$work/relay.log" 2>&1 &
        relay_pid=$!
        kinder+=("$relay_pid")
        warten "the relay did not start" 10 grep -qs '^ready' "$work/relay.log"
    fi
}

# senden BYTES [SX-OPTION]: sx starts first; it has to be listening when the
# receiver sends its first NAK.
senden() {
    head -c "$1" /dev/urandom >"$work/ein"
    sx -q ${2:-} "$work/ein" <"$geraet" >"$geraet" 2>"$work/sx.log" &
    sx_pid=$!
    kinder+=("$sx_pid")
}

# sx_ende SEKUNDEN: waits for sx and sets sx_status.
sx_ende() {
    warten "sx did not finish" "$1" laeuft_nicht "$sx_pid"
    sx_status=0
    wait "$sx_pid" || sx_status=$?
}

# empfangen OUT: runs tvd-cli and sets status.
empfangen() {
    status=0
    timeout 120 "$cli" xmodem "$prog" "$1" 2>"$work/cli.log" || status=$?
}

# What a complete transfer gives: the input, padded to whole blocks.
erwartet() {
    local bytes
    bytes=$(stat -c %s "$work/ein")
    { cat "$work/ein"; head -c $(((128 - bytes % 128) % 128)) /dev/zero | tr '\0' '\032'; } >"$work/erwartet"
}

# ist_anfang DATEI: the file is whole blocks from the start of the input.
ist_anfang() {
    local n
    n=$(stat -c %s "$1")
    [ $((n % 128)) -eq 0 ] && cmp -s -n "$n" "$1" "$work/erwartet"
}

# --- clean line --------------------------------------------------------------
for bytes in 1 128 129 100000; do
    leitung
    senden "$bytes"
    empfangen "$work/aus"
    [ "$status" -eq 0 ] || fail "$bytes bytes: exit status $status, expected 0"
    sx_ende 20
    [ "$sx_status" -eq 0 ] || fail "$bytes bytes: sx exit status $sx_status"
    erwartet
    cmp "$work/erwartet" "$work/aus" || fail "$bytes bytes: the output differs from the sent blocks"
    bloecke=$(((bytes + 127) / 128))
    grep -q "^transfer complete: $bloecke blocks" "$work/cli.log" || fail "$bytes bytes: no completion"
    echo "ok: $bytes bytes, $bloecke blocks"
done

# --- a faulty line: 2000 bytes are 16 blocks of 132 bytes, then EOT ------------
# FAULT | must recover (1) or may also fail honestly (0)
while IFS='|' read -r stoerung muss; do
    # shellcheck disable=SC2086
    leitung $stoerung
    senden 2000
    rm -f "$work/aus"
    empfangen "$work/aus"
    kill -TERM "$relay_pid" 2>/dev/null || true
    warten "the relay did not end" 10 laeuft_nicht "$relay_pid"
    grep -q '^faulted=[1-9]' "$work/relay.log" || fail "$stoerung: the relay spoiled no byte"
    erwartet
    case $status in
    0)
        grep -q '^transfer complete: 16 blocks' "$work/cli.log" || fail "$stoerung: exit 0 without completion"
        cmp "$work/erwartet" "$work/aus" || fail "$stoerung: a file called complete differs from the sent blocks"
        echo "ok: $stoerung: complete and identical" ;;
    5)
        [ "$muss" -eq 0 ] || fail "$stoerung: XModem should have recovered"
        if [ -e "$work/aus" ]; then
            grep -q '^transfer failed after ten failed attempts in a row: partial file' "$work/cli.log" \
                || fail "$stoerung: a cut file without saying so"
            ist_anfang "$work/aus" || fail "$stoerung: the partial file is not the blocks sent"
        else
            grep -q '^no block received' "$work/cli.log" || fail "$stoerung: no file and no reason"
        fi
        echo "ok: $stoerung: an honest failure" ;;
    *) fail "$stoerung: exit status $status" ;;
    esac
    kill "$sx_pid" 2>/dev/null || true
done <<'FAELLE'
--fault drop --at 396|1
--fault flip --at 396|1
--fault drop --at 395 --count 2|1
--fault dup --at 700|1
--fault flip --at 1000|1
--fault drop --at 2112|0
--fault dup --at 2112|0
--direction a-b --fault flip --at 3|0
FAELLE

# --- targets that cannot be written: refused before the port is even opened --
mkdir "$work/ordner"
while IFS='|' read -r ziel grund; do
    status=0
    "$cli" xmodem "$work/kein-port" "$ziel" 2>"$work/cli.log" || status=$?
    [ "$status" -eq 1 ] || fail "$ziel: exit status $status, expected 1"
    grep -q "^tvd-cli: cannot write '$ziel': $grund; nothing was sent to the sender" "$work/cli.log" \
        || fail "$ziel: not refused with its reason"
    echo "ok: $ziel refused: $grund"
done <<FAELLE
$work/fehlt/aus.TVD|its folder does not exist
$work/ordner|it is a folder
/proc/aus.TVD|.*
FAELLE
[ -z "$(ls -A "$work/ordner")" ] || fail "a refused target left a file behind"

# --- a full file system: the sender is cancelled, the old target stays ---------
mkdir "$voll"
mount -t tmpfs -o size=64k tmpfs "$voll" || fail "cannot mount a 64 KiB tmpfs on $voll (the test needs root)"
head -c 1000 /dev/urandom >"$voll/aus.TVD"
cp "$voll/aus.TVD" "$work/alt"
leitung
senden 200000
empfangen "$voll/aus.TVD"
[ "$status" -eq 1 ] || fail "full disk: exit status $status, expected 1"
grep -q "^tvd-cli: cannot write '$voll/aus.TVD': no space left on the device .*the sender was cancelled" "$work/cli.log" \
    || fail "full disk: not reported as such"
sx_ende 20
[ "$sx_status" -ne 0 ] || fail "full disk: sx took the transfer for a success"
cmp "$work/alt" "$voll/aus.TVD" || fail "full disk: the old target was changed"
erwartet
teil=$(find "$voll" -name 'aus.TVD.*' -type f)
[ -n "$teil" ] && [ -s "$teil" ] || fail "full disk: the received blocks were not kept"
ist_anfang "$teil" || fail "full disk: the kept part is not whole blocks of the input"
grep -qF "received are kept in '$teil'" "$work/cli.log" || fail "full disk: the message does not name the kept part"
echo "ok: full disk: sender cancelled, $(stat -c %s "$teil") bytes kept, the old target unchanged"
umount "$voll"

# --- signals in the middle of a transfer: Abbruch, the part is kept -----------
# 2 MB: still running when the signal comes.
for sig in HUP TERM INT; do
    leitung
    senden 2000000
    rm -f "$work/aus"
    "$cli" xmodem "$prog" "$work/aus" 2>"$work/cli.log" &
    cli_pid=$!
    kinder+=("$cli_pid")
    warten "SIG$sig: no blocks arrived" 30 grep -q '^blocks [5-9],' "$work/cli.log"
    kill "-$sig" "$cli_pid"
    status=0
    wait "$cli_pid" || status=$?
    [ "$status" -eq 5 ] || fail "SIG$sig: exit status $status, expected 5"
    grep -q "^transfer cancelled: partial file, [0-9]* blocks, [0-9]* bytes kept in '$work/aus'" "$work/cli.log" \
        || fail "SIG$sig: the partial file is not reported"
    erwartet
    ist_anfang "$work/aus" || fail "SIG$sig: the kept part is not whole blocks of the input"
    kept=$(sed -n 's/.* blocks, \([0-9]*\) bytes kept.*/\1/p' "$work/cli.log")
    [ "$kept" -eq "$(stat -c %s "$work/aus")" ] && [ "$kept" -ge 640 ] || fail "SIG$sig: $kept bytes reported"
    [ -z "$(find "$work" -maxdepth 1 -name 'aus.*')" ] || fail "SIG$sig: a working file was left"
    sx_ende 20
    [ "$sx_status" -ne 0 ] || fail "SIG$sig: sx took the transfer for a success"
    echo "ok: SIG$sig keeps $kept bytes and cancels the sender"
done

# --- no block: Ctrl+C before the first block, and a 1K-block sender -----------
printf 'alte Daten' >"$work/alt"
leitung
cp "$work/alt" "$work/aus"
"$cli" xmodem "$prog" "$work/aus" 2>"$work/cli.log" &
cli_pid=$!
kinder+=("$cli_pid")
warten "tvd-cli did not start the transfer" 10 grep -q '^waiting for the sender' "$work/cli.log"
kill -INT "$cli_pid"
status=0
wait "$cli_pid" || status=$?
[ "$status" -eq 5 ] || fail "Ctrl+C before any block: exit status $status, expected 5"
grep -q "^transfer cancelled before any block was received: '$work/aus' is unchanged" "$work/cli.log" \
    || fail "Ctrl+C before any block: not reported"
cmp "$work/alt" "$work/aus" || fail "Ctrl+C before any block: the old file was changed"
echo "ok: Ctrl+C before any block leaves the old file"

leitung
cp "$work/alt" "$work/aus"
senden 5000 -k
empfangen "$work/aus"
[ "$status" -eq 5 ] || fail "1K blocks: exit status $status, expected 5"
grep -q "^no block received: '$work/aus' is unchanged" "$work/cli.log" || fail "1K blocks: not reported"
cmp "$work/alt" "$work/aus" || fail "1K blocks: the old file was changed"
sx_ende 20
[ "$sx_status" -ne 0 ] || fail "1K blocks: sx took the transfer for a success"
echo "ok: a 1K-block sender: no block, the old file unchanged, the sender cancelled"
