#!/usr/bin/env bash
# tvd-cli's files and outputs at their limits, end to end:
# - on a full file system (a small tmpfs, mounted here as root) site-report,
#   diagram --pdf and generate exit 1 with the reason and leave no file, and an
#   older file of the same name untouched;
# - standard output on /dev/full exits 1 with a message, for every command;
# - a FIFO, /dev/zero, a folder and a sparse file above 512 MiB are refused
#   with a message, at once, and nothing blocks.
set -euo pipefail
cli=$1
sample=$2
scratch=$(mktemp -d)
voll="$scratch/voll"
mkdir "$voll"
aufraeumen() {
    mountpoint -q "$voll" && umount "$voll"
    rm -rf "$scratch"
}
trap aufraeumen EXIT

fail() { echo "FAIL: $*"; exit 1; }

# Runs tvd-cli with a deadline (a blocked open would otherwise hang the test);
# sets status, and keeps standard error in $scratch/err.txt.
lauf() {
    set +e
    timeout 60 "$cli" "$@" 2>"$scratch/err.txt"
    status=$?
    set -e
    [ "$status" -ne 124 ] || fail "tvd-cli $* did not end within 60 s"
}

# --- a full file system ----------------------------------------------------
mount -t tmpfs -o size=64k tmpfs "$voll" || fail "cannot mount a tmpfs on $voll (the test runs as root)"
# Leave a few KiB, so that a write starts and the disk fills in the middle of it.
head -c $((56 * 1024)) /dev/zero >"$voll/fueller" 2>/dev/null || true
printf 'older contents\n' >"$voll/alt.pdf"
for ziel in neu.pdf alt.pdf; do
    for befehl in "site-report $sample --pdf $voll/$ziel" "diagram 1 $sample --pdf $voll/$ziel" \
                  "generate $voll/$ziel --days 7 --per-day 2000"; do
        # shellcheck disable=SC2086
        lauf $befehl >/dev/null
        [ "$status" -eq 1 ] || fail "$befehl on a full disk: exit $status, not 1"
        grep -q "cannot write $voll/$ziel: ." "$scratch/err.txt" || fail "$befehl: no reason given: $(cat "$scratch/err.txt")"
        if [ "$ziel" = alt.pdf ]; then
            [ "$(cat "$voll/alt.pdf")" = "older contents" ] || fail "$befehl replaced the older file"
        else
            [ ! -e "$voll/neu.pdf" ] || fail "$befehl left a file behind"
        fi
        leftovers=$(ls -A "$voll" | grep -v -x -e fueller -e alt.pdf || true)
        [ -z "$leftovers" ] || fail "$befehl left $leftovers"
    done
done
umount "$voll"

# --- standard output that cannot be written --------------------------------
for befehl in "decode $sample" "runs $sample" "stats $sample" "table $sample" "diagram 4 $sample" \
              "report $sample" "summary $sample" "compare $sample $sample" "--help"; do
    # shellcheck disable=SC2086
    lauf $befehl >/dev/full
    [ "$status" -eq 1 ] || fail "$befehl > /dev/full: exit $status, not 1"
    grep -q "cannot write standard output: ." "$scratch/err.txt" || fail "$befehl > /dev/full: no message"
done

# --- files that are no data file, or too large -----------------------------
mkfifo "$scratch/rohr.TVD"
truncate -s $((512 * 1024 * 1024 + 1)) "$scratch/gross.TVD"
truncate -s $((512 * 1024 * 1024)) "$scratch/grenze.TVD"
for f in "$scratch/rohr.TVD" /dev/zero "$scratch"; do
    lauf stats "$f" >/dev/null
    [ "$status" -eq 1 ] || fail "stats $f: exit $status, not 1"
    grep -q "keine gewöhnliche Datei" "$scratch/err.txt" || fail "stats $f: $(cat "$scratch/err.txt")"
done
lauf stats "$scratch/gross.TVD" --language EN >/dev/null
[ "$status" -eq 1 ] || fail "a file above 512 MiB: exit $status, not 1"
grep -q "larger than 512 MiB" "$scratch/err.txt" || fail "a file above 512 MiB: $(cat "$scratch/err.txt")"
# Exactly at the limit the file is read; zeros are no valid first record.
lauf decode "$scratch/grenze.TVD" >/dev/null
[ "$status" -eq 3 ] || fail "a file of 512 MiB: exit $status, not 3 (invalid)"
# Both files of a comparison go through the same checks.
lauf compare "$sample" "$scratch/rohr.TVD" >/dev/null
[ "$status" -eq 1 ] || fail "compare with a FIFO: exit $status, not 1"

# --- a file cut in the middle of a record -----------------------------------
# It is evaluated as far as it goes, and says how many bytes were left out,
# counted or loaded alike.
head -c 12 "$sample" >"$scratch/abgeschnitten.TVD"
for befehl in "stats" "stats --vmin 0" "summary"; do
    # shellcheck disable=SC2086
    lauf $befehl "$scratch/abgeschnitten.TVD" >/dev/null
    [ "$status" -eq 0 ] || fail "$befehl on a cut file: exit $status, not 0"
    grep -q "die letzten 2 Byte wurden nicht ausgewertet" "$scratch/err.txt" || fail "$befehl on a cut file: $(cat "$scratch/err.txt")"
done
echo "PASS"
