#!/usr/bin/env bash
# Real round trips of tvd-cli bluetooth with tvd-devsim over its
# pseudo-terminal: the whole exchange, whose file must be the display's memory
# with its ten 0x1A and must open, and whose settings must reach the display;
# a step the display answers wrongly; and a dump that loses one byte on a
# faulty line (stoerstrecke.py between a socat pair and the display).
# Usage: bluetooth_devsim_test.sh TVD-CLI TVD-DEVSIM
set -euo pipefail
cli=$1
devsim=$2
stoerstrecke=$(dirname "$0")/stoerstrecke.py

work=$(mktemp -d)
kinder=()
aufraeumen() {
    for p in "${kinder[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap aufraeumen EXIT

fail() {
    echo "FAIL: $1"
    shift
    for f in "$@"; do echo "--- $f"; cat "$f"; done
    exit 1
}

# starten NAME OPTIONS...: starts tvd-devsim; sets sim_pid, and pty to the
# path it prints as its first line.
starten() {
    local name=$1
    shift
    "$devsim" "$@" >"$work/$name.out" 2>"$work/$name.log" &
    sim_pid=$!
    kinder+=("$sim_pid")
    local frist=$((SECONDS + 10))
    until [ "$(wc -l <"$work/$name.out")" -ge 1 ]; do
        if [ $SECONDS -ge $frist ] || ! kill -0 "$sim_pid" 2>/dev/null; then
            fail "tvd-devsim printed no path" "$work/$name.log"
        fi
        sleep 0.02
    done
    pty=$(head -n 1 "$work/$name.out")
}

# beendet NAME: waits, with a deadline, for tvd-devsim to end; it must end with 0.
beendet() {
    local frist=$((SECONDS + 20))
    while kill -0 "$sim_pid" 2>/dev/null; do
        if [ $SECONDS -ge $frist ]; then fail "tvd-devsim did not end" "$work/$1.log"; fi
        sleep 0.02
    done
    local status=0
    wait "$sim_pid" || status=$?
    [ "$status" -eq 0 ] || fail "tvd-devsim ended with $status" "$work/$1.log"
}

"$cli" generate "$work/speicher.TVD" --days 3 --per-day 400 --bidirectional --runs 2 --seed 11
{ cat "$work/speicher.TVD"; printf '\032%.0s' 1 2 3 4 5 6 7 8 9 10; } >"$work/erwartet.TVD"

# The whole exchange.
starten voll --memory "$work/speicher.TVD" --settings-out "$work/voll.txt" --exit-after-settings
vorher_zeit=$(date +%H:%M) vorher_datum=$(date +%d.%m.%y)
status=0
timeout 60 "$cli" bluetooth "$pty" "$work/aus.TVD" --lower 30 --upper 120 --blink 0 --bidirectional 1 \
    --brightness 75 2>"$work/cli.log" || status=$?
nachher_zeit=$(date +%H:%M) nachher_datum=$(date +%d.%m.%y)
[ "$status" -eq 0 ] || fail "tvd-cli bluetooth ended with $status" "$work/cli.log" "$work/voll.log"
cmp "$work/erwartet.TVD" "$work/aus.TVD" || fail "the file is not the display's memory with its end mark"
beendet voll
# What the display was told; the clock is the PC's when the time step ran.
grep -v -e '^time=' -e '^date=' "$work/voll.txt" >"$work/voll_werte.txt"
printf 'lower=030\nupper=120\nblink=00\nbidirectional=1\nbrightness=3\ncleared=yes\n' >"$work/voll_erwartet.txt"
diff "$work/voll_erwartet.txt" "$work/voll_werte.txt" || fail "the display got other settings"
zeit=$(sed -n 's/^time=//p' "$work/voll.txt")
datum=$(sed -n 's/^date=//p' "$work/voll.txt")
if [ "$zeit" != "$vorher_zeit" ] && [ "$zeit" != "$nachher_zeit" ]; then fail "time $zeit sent, not $vorher_zeit"; fi
if [ "$datum" != "$vorher_datum" ] && [ "$datum" != "$nachher_datum" ]; then fail "date $datum sent, not $vorher_datum"; fi
# The download opens as the memory does.
"$cli" stats "$work/speicher.TVD" --locale de_DE >"$work/stats_speicher.txt"
"$cli" stats "$work/aus.TVD" --locale de_DE >"$work/stats_aus.txt"
grep -q $'^count\t[1-9][0-9]*\r$' "$work/stats_aus.txt" || fail "the download holds no vehicles" "$work/stats_aus.txt"
cmp "$work/stats_speicher.txt" "$work/stats_aus.txt" || fail "the download evaluates differently from the memory"
echo "ok: whole exchange, file and settings"

# A wrong reply to the lower threshold: exit status 5 with that step's
# message; the steps before it are done, the ones after it not sent.
starten falsch --memory "$work/speicher.TVD" --settings-out "$work/falsch.txt" --wrong-at su
status=0
timeout 60 "$cli" bluetooth "$pty" "$work/falsch.TVD" --lower 30 2>"$work/cli.log" || status=$?
[ "$status" -eq 5 ] || fail "a wrong reply gave exit status $status, not 5" "$work/cli.log"
grep -qx 'tvd-cli: TVD Einstellung: Falsche Antwort des Radargerätes beim Einstellen der unteren Schwelle!' \
    "$work/cli.log" || fail "no message of the lower threshold" "$work/cli.log"
grep -qx 'date set' "$work/cli.log" || fail "the date was not set before" "$work/cli.log"
if grep -q 'upper threshold set' "$work/cli.log"; then fail "the exchange went on after the message" "$work/cli.log"; fi
kill -TERM "$sim_pid"
beendet falsch
grep -qx 'upper=' "$work/falsch.txt" || fail "the upper threshold was sent after the message" "$work/falsch.txt"
grep -qx 'cleared=yes' "$work/falsch.txt" || fail "the memory was not cleared before" "$work/falsch.txt"
echo "ok: a wrong reply ends the exchange with its message"

# One byte of the dump lost on the line: exit status 5, a message naming the
# bytes expected and received, the memory not cleared, the earlier download
# untouched and the bytes that came kept beside it.
starten verlust --memory "$work/speicher.TVD" --settings-out "$work/verlust.txt"
socat pty,raw,echo=0,link="$work/programm" pty,raw,echo=0,link="$work/strecke" 2>"$work/socat.log" &
kinder+=("$!")
frist=$((SECONDS + 10))
until [ -e "$work/programm" ] && [ -e "$work/strecke" ]; do
    [ $SECONDS -lt $frist ] || fail "socat made no pseudo-terminals" "$work/socat.log"
    sleep 0.02
done
# Past "N OK" CR LF (6) and the count (11): byte 100 of the dump.
python3 "$stoerstrecke" "$work/strecke" "$pty" --direction b-a --fault drop --at 117 >"$work/strecke.out" \
    2>"$work/strecke.log" &
kinder+=("$!")
frist=$((SECONDS + 10))
until grep -qx ready "$work/strecke.out"; do
    [ $SECONDS -lt $frist ] || fail "the faulty line did not start" "$work/strecke.log"
    sleep 0.02
done
cp "$work/aus.TVD" "$work/gut.TVD"
erwartet=$(($(stat -c %s "$work/erwartet.TVD")))
status=0
timeout 60 "$cli" bluetooth "$work/programm" "$work/gut.TVD" 2>"$work/cli.log" || status=$?
[ "$status" -eq 5 ] || fail "a lost byte gave exit status $status, not 5" "$work/cli.log" "$work/verlust.log"
grep -q "$erwartet Bytes erwartet .* $((erwartet - 1)) Bytes empfangen" "$work/cli.log" \
    || fail "the message names not the bytes expected and received" "$work/cli.log"
grep -qx "download incomplete: expected $erwartet bytes, received $((erwartet - 1))" "$work/cli.log" \
    || fail "no line with the bytes expected and received" "$work/cli.log"
[ "$(tail -n 1 "$work/cli.log")" = "device memory not cleared" ] || fail "the last line is not the memory's" "$work/cli.log"
cmp "$work/aus.TVD" "$work/gut.TVD" || fail "the earlier download was changed"
[ "$(stat -c %s "$work/gut.TVD.part")" -eq $((erwartet - 1)) ] || fail "the bytes that came were not kept" "$work/cli.log"
if grep -q 'memory cleared' "$work/cli.log"; then fail "the memory was cleared" "$work/cli.log"; fi
kill -TERM "$sim_pid"
beendet verlust
if grep -qx 'cleared=yes' "$work/verlust.txt"; then fail "the display's memory was cleared" "$work/verlust.txt"; fi
grep -qx 'lower=' "$work/verlust.txt" || fail "settings were sent after a damaged dump" "$work/verlust.txt"
echo "ok: a lost byte keeps the memory and the earlier file"
