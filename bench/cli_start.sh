#!/usr/bin/env bash
# Times tvd-cli as whole processes against minimal yardsticks and prints the
# medians side by side: "tvd-cli stats" on a file of about 906,000 records
# against a C program that reads the same file (bench/lesen_minimal.c, built
# here with cc), and "tvd-cli --help" against a QtCore program that creates its
# application object and prints one line (tvd_qtcore_minimal, built with
# -DTVD_BENCH=ON).
# Usage: bench/cli_start.sh TVD-CLI QTCORE-MINIMAL [RUNS]
set -euo pipefail
cli=$1
qtcore=$2
laeufe=${3:-30}
hier=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/lesen_minimal" "$hier/lesen_minimal.c"
# 14 days of generated traffic, 905,455 records of 5 bytes.
"$cli" generate "$work/gross.TVD" --days 14 --per-day 75400 --seed 1
echo "file: $(( $(stat -c %s "$work/gross.TVD") / 5 )) records"

# median COMMAND...: runs it $laeufe times (after one warm-up run), output
# discarded; prints the median wall time in milliseconds.
median() {
    "$@" >/dev/null 2>&1
    local zeiten=() anfang ende
    for ((i = 0; i < laeufe; ++i)); do
        anfang=$EPOCHREALTIME
        "$@" >/dev/null 2>&1
        ende=$EPOCHREALTIME
        zeiten+=("$anfang $ende")
    done
    printf '%s\n' "${zeiten[@]}" | awk '{ printf "%.6f\n", ($2 - $1) * 1000 }' | sort -g | awk '{ a[NR] = $1 } END {
        m = NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf "%.2f\n", m }'
}

vergleichen() {
    local name=$1 grenze=$2 a b
    shift 2
    local -a erster=() zweiter=()
    while [ "$1" != "--" ]; do erster+=("$1"); shift; done
    shift
    zweiter=("$@")
    a=$(median "${erster[@]}")
    b=$(median "${zweiter[@]}")
    printf '%-14s %9s ms  yardstick %9s ms  ratio %s (target <= %s)\n' "$name" "$a" "$b" \
        "$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", a / b }')" "$grenze"
}

echo "medians of $laeufe runs each:"
vergleichen "stats" 2 "$cli" stats "$work/gross.TVD" -- "$work/lesen_minimal" "$work/gross.TVD"
vergleichen "--help" 1.5 "$cli" --help -- "$qtcore"
