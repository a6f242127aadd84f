#!/usr/bin/env bash
# tvd-cli runs the computing commands itself and hands those that draw or use
# the serial port to tvd-cli-grafik in its own folder, with the command line
# unchanged: alone in a folder it still computes, refuses the others with a
# message, and beside tvd-cli-grafik a handed-over command's status and
# messages are tvd-cli-grafik's own.
set -euo pipefail
cli=$1
sample=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

mkdir "$scratch/allein"
cp "$cli" "$scratch/allein/tvd-cli"
allein=$scratch/allein/tvd-cli

# Computing commands need nothing beside tvd-cli.
for befehl in "--help" "stats $sample" "diagram 4 $sample" "summary $sample" "compare $sample $sample"; do
    # shellcheck disable=SC2086
    "$allein" $befehl >"$scratch/aus" 2>"$scratch/fehler" || fail "'$befehl' failed alone: $(cat "$scratch/fehler")"
    [ -s "$scratch/aus" ] || fail "'$befehl' printed nothing alone"
done

# Drawing, serial-port and workbook commands say what is missing and write nothing.
for befehl in "diagram 2 $sample --svg $scratch/out" "site-report $sample --pdf $scratch/out" \
              "xmodem /dev/null $scratch/out" "bluetooth /dev/null $scratch/out" "workbook $sample $scratch/out"; do
    set +e
    # shellcheck disable=SC2086
    "$allein" $befehl >/dev/null 2>"$scratch/fehler"
    status=$?
    set -e
    [ "$status" -eq 1 ] || fail "'$befehl' without tvd-cli-grafik: status $status, not 1"
    grep -qF "cannot run $scratch/allein/tvd-cli-grafik" "$scratch/fehler" || fail "'$befehl': no message naming tvd-cli-grafik"
    [ ! -e "$scratch/out" ] || fail "'$befehl' wrote its output without tvd-cli-grafik"
done

# Handed over: the same status, output and messages as tvd-cli-grafik's own,
# for runs that succeed, fail or are bad usage, with arguments holding spaces.
grafik=$(dirname "$cli")/tvd-cli-grafik
while IFS='|' read -ra befehl; do
    for programm in "$cli" "$grafik"; do
        name=$(basename "$programm")
        set +e
        "$programm" "${befehl[@]}" >"$scratch/aus.$name" 2>"$scratch/fehler.$name"
        echo $? >"$scratch/status.$name"
        set -e
        rm -f "$scratch/d.png" "$scratch/d.svg" "$scratch/x.TVD"
    done
    for teil in status aus fehler; do
        cmp -s "$scratch/$teil.tvd-cli" "$scratch/$teil.tvd-cli-grafik" \
            || fail "'${befehl[*]}': $teil differs from tvd-cli-grafik's"
    done
done <<LISTE
diagram|1|$sample|--png|$scratch/d.png|--header|Straße 7, Nord
diagram|6|$sample|--svg|$scratch/d.svg|--interval|01:00
site-report|$sample|--pdf|$scratch/kein Ordner/b.pdf
workbook|$sample|$scratch/kein Ordner/m.xlsx
xmodem|$scratch/kein Port|$scratch/x.TVD
bluetooth|$scratch/kein Port
LISTE
echo "hand-over to tvd-cli-grafik checked"
