#!/usr/bin/env bash
# tvd-cli workbook end to end, read back with openpyxl (workbook_pruefen.py):
# - for a table of files and filters, every figure of the statistics sheet is
#   what stats and summary print, the record sheet is table's output (dates
#   as dates, times as times, speeds whole numbers), each diagram sheet is
#   diagram N's grid, and the weekday × hour, site and run sheets are
#   summary's;
# - the sheet names follow --language;
# - 1,106,993 records continue on a second record sheet, and the statistics
#   sheet says so;
# - a target that cannot be written (a missing folder, a full or read-only
#   file system, a device) exits 1 with the reason, and so does a write
#   stopped by SIGTERM; an older file of the name stays as it was and
#   nothing is left beside it.
set -euo pipefail
cli=$1
zwei=$2  # two weeks, both directions
eine=$3  # one week, one direction
pruefen=$(dirname "$0")/workbook_pruefen.py
scratch=$(mktemp -d)
voll="$scratch/voll"
mkdir "$voll"
aufraeumen() {
    mountpoint -q "$voll" && umount "$voll"
    rm -rf "$scratch"
}
trap aufraeumen EXIT

fail() { echo "FAIL: $*"; exit 1; }

# Debian's python3, which python3-openpyxl extends; another python3 earlier
# on PATH may lack it.
py=/usr/bin/python3
version=$("$cli" --version | cut -d' ' -f2)

# NAME FILE FILTER X A [SITE OPTIONS...]: the workbook against stats,
# summary, table, diagram 1 … 6 for the same file and filter, in en_US.
fall() {
    local name=$1 datei=$2 x=$4 a=$5
    local -a filter
    read -ra filter <<<"$3"
    shift 5
    local d="$scratch/$name"
    mkdir "$d"
    local -a gemeinsam=(--locale en_US "${filter[@]}")
    "$cli" workbook "$datei" "$d/m.xlsx" "${gemeinsam[@]}" --percent "$x" --allowed "$a" "$@" \
        || fail "$name: workbook exited $?"
    "$cli" stats "$datei" "${gemeinsam[@]}" --percent "$x" --allowed "$a" >"$d/stats.txt"
    "$cli" summary "$datei" "${gemeinsam[@]}" --allowed "$a" "$@" >"$d/summary.json"
    "$cli" table "$datei" "${gemeinsam[@]}" >"$d/table.txt"
    for n in 1 2 3 4 5 6; do
        "$cli" diagram "$n" "$datei" "${gemeinsam[@]}" --percent "$x" >"$d/d$n.txt"
    done
    "$py" "$pruefen" fall "$d" "$x" "$a" "$(sha256sum "$datei" | cut -d' ' -f1)" "$version" "$(date +%F)" \
        || fail "$name"
}
fall alle "$zwei" "" 85 50
fall minus_nachts "$zwei" "--direction - --time-from 22:00 --time-to 06:00" 90 50 \
    --site "Hauptstraße 12, Nord" --direction-minus stadtauswärts --mode stealth --plausible-max 120
fall eine_richtung "$eine" "--vmin 30 --vmax 90 --weekday-from 2 --weekday-to 6" 50 30

"$cli" workbook "$eine" "$scratch/en.xlsx" --language EN
"$py" "$pruefen" namen "$scratch/en.xlsx" Statistics Measurements "Diagram 1" "Diagram 2" "Diagram 3" \
    "Diagram 4" "Diagram 5" "Diagram 6" "Weekday × hour" "Site and file" || fail "sheet names in English"

# --- more records than one sheet holds --------------------------------------
gross="$scratch/gross"
mkdir "$gross"
"$cli" generate "$gross/g.TVD" --days 12 --per-day 100000 --seed 5
"$cli" workbook "$gross/g.TVD" "$gross/m.xlsx" || fail "workbook of 1,106,993 records exited $?"
"$cli" table "$gross/g.TVD" >"$gross/table.txt"
"$py" "$pruefen" gross "$gross" || fail "1,106,993 records"

# --- targets that cannot be written, and a stopped write ---------------------
# NAME ZIEL ORDNER: the workbook of the one-week file to ZIEL exits 1 with a
# reason, leaves ZIEL as it was and nothing new in ORDNER.
abgelehnt() {
    local vorher nachher
    vorher=$(ls -A "$3")
    set +e
    timeout 120 "$cli" workbook "$eine" "$2" 2>"$scratch/err.txt"
    status=$?
    set -e
    [ "$status" -eq 1 ] || fail "$1: exit $status, not 1"
    grep -q "cannot write $2: ." "$scratch/err.txt" || fail "$1: no reason given: $(cat "$scratch/err.txt")"
    if [ -f "$2" ]; then
        [ "$(cat "$2")" = "older contents" ] || fail "$1 replaced the older file"
    fi
    nachher=$(ls -A "$3")
    [ "$vorher" = "$nachher" ] || fail "$1 left $(comm -13 <(echo "$vorher") <(echo "$nachher"))"
}
mkdir -p "$scratch/ziele/ordner"
abgelehnt "a missing folder" "$scratch/ziele/fehlt/m.xlsx" "$scratch/ziele"
abgelehnt "a folder" "$scratch/ziele/ordner" "$scratch/ziele"
abgelehnt "a device" /dev/full /dev
[ -c /dev/full ] || fail "/dev/full is no longer a device"

mount -t tmpfs -o size=64k tmpfs "$voll" || fail "cannot mount a tmpfs on $voll (the test runs as root)"
# Leave a few KiB, so that the write starts and the disk fills in the middle of it.
head -c $((56 * 1024)) /dev/zero >"$voll/fueller" 2>/dev/null || true
printf 'older contents\n' >"$voll/alt.xlsx"
abgelehnt "a full disk" "$voll/neu.xlsx" "$voll"
abgelehnt "a full disk, an older file" "$voll/alt.xlsx" "$voll"
rm "$voll/fueller"
mount -o remount,ro "$voll"
abgelehnt "a read-only file system" "$voll/alt.xlsx" "$voll"
umount "$voll"

# SIGTERM while the rows are written stops the write as Abbrechen does.
printf 'older contents\n' >"$gross/alt.xlsx"
"$cli" workbook "$gross/g.TVD" "$gross/alt.xlsx" 2>"$scratch/err.txt" &
pid=$!
for _ in $(seq 400); do
    compgen -G "$gross/alt.xlsx.*.neu" >/dev/null && break
    sleep 0.05
done
kill -TERM "$pid"
set +e
wait "$pid"
status=$?
set -e
[ "$status" -eq 1 ] || fail "a stopped write: exit $status, not 1"
grep -q "alt.xlsx not written: stopped" "$scratch/err.txt" || fail "a stopped write: $(cat "$scratch/err.txt")"
[ "$(cat "$gross/alt.xlsx")" = "older contents" ] || fail "a stopped write replaced the older file"
uebrig=$(ls -A "$gross" | grep -v -x -e g.TVD -e m.xlsx -e table.txt -e alt.xlsx || true)
[ -z "$uebrig" ] || fail "a stopped write left $uebrig"
echo "workbook checked"
