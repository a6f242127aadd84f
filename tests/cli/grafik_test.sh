#!/usr/bin/env bash
# tvd-cli diagram with its chart outputs, end to end on a sample file: the
# printed page as PDF, the chart as SVG and PNG, refused combinations and an
# output that cannot be written. The data grid on stdout never changes.
set -euo pipefail
cli=$1
sample=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# A relative input path, so the page's footer must make it absolute.
dir=$(cd "$(dirname "$sample")" && pwd -P)
name=$(basename "$sample")
run() { (cd "$dir" && "$cli" "$@"); }

run diagram 1 "$name" --locale de_DE >"$scratch/table.txt"
[ -s "$scratch/table.txt" ] || fail "no data grid"

# The printed page.
header="Teststraße 7, Fahrtrichtung Nord"
run diagram 1 "$name" --locale de_DE --pdf "$scratch/page.pdf" --header "$header" >"$scratch/table-pdf.txt"
cmp -s "$scratch/table.txt" "$scratch/table-pdf.txt" || fail "data grid differs with --pdf"
pdfinfo "$scratch/page.pdf" >"$scratch/info.txt"
grep -q '^Pages: *1$' "$scratch/info.txt" || fail "not one page: $(grep '^Pages' "$scratch/info.txt")"
read -r width height < <(sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p' "$scratch/info.txt")
awk -v w="$width" -v h="$height" 'BEGIN { exit !(w > h) }' || fail "page $width x $height is not landscape"
pdftotext "$scratch/page.pdf" "$scratch/page.txt"
count=$(run stats "$name" --locale de_DE | sed -n 's/^count\t\([^\r]*\)\r$/\1/p')
[ -n "$count" ] || fail "stats printed no count"
for text in Statistik "$count" "$dir/$name" "$header"; do
    grep -qF -- "$text" "$scratch/page.txt" || fail "page lacks '$text'"
done

# Every diagram prints one landscape page that names what it shows.
for pair in "2:Geschwindigkeit (km/h)" "3:Uhrzeit" "4:Datum, Uhrzeit" "5:Hinweis" "6:Montag"; do
    n=${pair%%:*}
    text=${pair#*:}
    run diagram "$n" "$name" --locale de_DE --pdf "$scratch/page$n.pdf" >/dev/null
    pdfinfo "$scratch/page$n.pdf" >"$scratch/info$n.txt"
    grep -q '^Pages: *1$' "$scratch/info$n.txt" || fail "diagram $n: not one page"
    read -r width height < <(sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p' "$scratch/info$n.txt")
    awk -v w="$width" -v h="$height" 'BEGIN { exit !(w > h) }' || fail "diagram $n: page is not landscape"
    pdftotext "$scratch/page$n.pdf" "$scratch/page$n.txt"
    for t in "$text" "$count" Statistik; do
        grep -qF -- "$t" "$scratch/page$n.txt" || fail "diagram $n: page lacks '$t'"
    done
done

# The chart alone.
run diagram 2 "$name" --locale de_DE --svg "$scratch/chart.svg" >/dev/null
grep -q '<svg' "$scratch/chart.svg" || fail "no SVG written"
run diagram 2 "$name" --locale de_DE --png "$scratch/chart.png" >/dev/null
python3 - "$scratch/chart.png" <<'EOF' || fail "not a 1600x1000 PNG"
import struct, sys
data = open(sys.argv[1], 'rb').read(24)
assert data[:8] == b'\x89PNG\r\n\x1a\n' and data[12:16] == b'IHDR'
assert struct.unpack('>II', data[16:24]) == (1600, 1000), struct.unpack('>II', data[16:24])
EOF

# Two outputs at once are bad usage, decided before anything is written.
set +e
run diagram 1 "$name" --svg "$scratch/two.svg" --pdf "$scratch/two.pdf" >/dev/null 2>"$scratch/err.txt"
status=$?
set -e
[ "$status" -eq 2 ] || fail "two outputs: exit $status, not 2"
grep -q 'only one of' "$scratch/err.txt" || fail "two outputs: no message"
[ ! -e "$scratch/two.svg" ] && [ ! -e "$scratch/two.pdf" ] || fail "two outputs: a file was written"

# An output that cannot be written: the grid still comes, the run fails, no file.
set +e
run diagram 1 "$name" --locale de_DE --pdf "$scratch/missing/page.pdf" >"$scratch/table-fail.txt" 2>"$scratch/err.txt"
status=$?
set -e
[ "$status" -eq 1 ] || fail "unwritable output: exit $status, not 1"
grep -q 'cannot write' "$scratch/err.txt" || fail "unwritable output: no message"
[ ! -e "$scratch/missing" ] || fail "unwritable output: something was created"
cmp -s "$scratch/table.txt" "$scratch/table-fail.txt" || fail "data grid differs when the output fails"

# No records, nothing built: no file, and no failure.
run diagram 2 "$name" --start-date 2001-01-01 --end-date 2001-01-02 --png "$scratch/empty.png" >"$scratch/empty.txt"
[ ! -s "$scratch/empty.txt" ] && [ ! -e "$scratch/empty.png" ] || fail "empty table: something was written"

echo "chart outputs of tvd-cli diagram are right"
