#!/usr/bin/env bash
# tvd-cli summary and site-report end to end on tests/fixtures/standort.TVD
# (see tests/fixtures/README.md for its records and hand-computed figures):
# the JSON parses with python3's json.tool and holds those figures; the PDF
# has its pages in their orientation, headings and figures as pdftotext reads
# them; outputs that cannot be written leave nothing behind.
set -euo pipefail
cli=$1
fixture=$2
sample=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# --- summary -------------------------------------------------------------
"$cli" summary "$fixture" --locale de_DE --allowed 50 >"$scratch/summary.json"
python3 -m json.tool "$scratch/summary.json" >/dev/null || fail "summary is not JSON"
python3 - "$scratch/summary.json" <<'EOF' || fail "summary figures"
import json, sys
s = json.load(open(sys.argv[1]))
def eq(key, got, want):
    if got != want:
        raise SystemExit(f"{key}: {got!r}, expected {want!r}")
eq("count", s["count"], 10)
eq("vd", s["vd"], 73.7)
eq("percentiles", [s["v15"], s["v50"], s["v85"], s["v95"]], [40, 52, 70, 255])
eq("v85_interval", s["v85_interval"], None)
eq("small_sample", s["small_sample"], True)
eq("pace", s["pace"], {"from": 43, "to": 52, "count": 3, "share": 30.0})
eq("vmax", s["vmax"], 255)
eq("above_limit_share", s["above_limit_share"], 60.0)
w = s["effectiveness"]
eq("effectiveness", [w["count"], w["too_fast_share"], w["slowed_to_limit_share"], w["slowed_share"],
                     w["mean_reduction_too_fast"], w["mean_reduction_others"]], [8, 50.0, 25.0, 50.0, 3.5, 3.0])
eq("classes", w["classes"], [1, 1, 1, 1, 1, 2, 1])
eq("by hour", w["slowed_to_limit_share_by_hour"], [None] * 8 + [50.0, 0.0] + [None] * 14)
monday = s["weekday_hour"][0]
eq("monday counts", [c["count"] for c in monday], [0] * 7 + [1, 2, 2, 2, 0, 1, 0, 2] + [0] * 9)
eq("monday shares", [monday[h]["above_limit_share"] for h in (7, 8, 9, 10, 12, 14)], [100.0, 100.0, 100.0, 0.0, 100.0, 0.0])
eq("other days", sum(c["count"] for day in s["weekday_hour"][1:] for c in day), 0)
q = s["quality"]
eq("runs", q["runs"], [{"start": "2020-03-02T08:00", "count": 9}, {"start": "2020-03-02T07:00", "count": 1}])
eq("gaps", q["gaps"], [["2020-03-02T12:10", "2020-03-02T14:40"]])
eq("backwards", q["backwards"], [[1, 9]])
eq("at_ceiling", q["at_ceiling"], 1)
eq("v2_above_v1_plus_20", q["v2_above_v1_plus_20"], 1)
EOF
# One-decimal figures carry their decimal point whatever the locale.
"$cli" summary "$fixture" --locale en_US --allowed 50 >"$scratch/summary-en.json"
cmp -s "$scratch/summary.json" "$scratch/summary-en.json" || fail "summary differs between locales"
grep -q '"above_limit_share": 60.0,' "$scratch/summary.json" || fail "60.0 lost its decimal"
# An allowed speed that is no number is refused.
set +e
"$cli" summary "$fixture" --locale en_US --allowed 62,5 >/dev/null 2>"$scratch/err.txt"
status=$?
set -e
[ "$status" -eq 2 ] || fail "--allowed 62,5 under en_US: exit $status, not 2"

# The sample file: the summary agrees with the statistics panel.
"$cli" summary "$sample" --locale de_DE --allowed 50 >"$scratch/sample.json"
python3 -m json.tool "$scratch/sample.json" >/dev/null || fail "sample summary is not JSON"
"$cli" stats "$sample" --locale en_US --allowed 50 | tr -d '\r' >"$scratch/stats.txt"
python3 - "$scratch/sample.json" "$scratch/stats.txt" <<'EOF' || fail "summary and stats disagree"
import json, sys
s = json.load(open(sys.argv[1]))
stats = dict(line.split("\t") for line in open(sys.argv[2]).read().splitlines())
assert str(s["count"]) == stats["count"], (s["count"], stats["count"])
assert f'{s["vd"]:.1f}' == stats["Vd"], (s["vd"], stats["Vd"])
assert str(s["v85"]) == stats["Vx"], (s["v85"], stats["Vx"])
assert str(s["vmax"]) == stats["Vmax"], (s["vmax"], stats["Vmax"])
EOF

# --- site-report ---------------------------------------------------------
header="Teststraße 7, Fahrtrichtung Nord"
"$cli" site-report "$fixture" --locale de_DE --allowed 50 --header "$header" --pdf "$scratch/report.pdf"
pdfinfo -f 1 -l 100 "$scratch/report.pdf" >"$scratch/info.txt"
grep -q '^Pages: *8$' "$scratch/info.txt" || fail "not 8 pages: $(grep '^Pages' "$scratch/info.txt")"
# Page 1 portrait, the heatmaps and the six diagrams landscape, all A4.
python3 - "$scratch/info.txt" <<'EOF' || fail "page sizes"
import re, sys
sizes = [tuple(round(float(v)) for v in m) for m in
         re.findall(r'^Page +\d+ size: *([0-9.]+) x ([0-9.]+) pts', open(sys.argv[1]).read(), re.M)]
assert sizes == [(595, 842)] + [(842, 595)] * 7, sizes
EOF
page() { pdftotext -layout -f "$1" -l "$1" "$scratch/report.pdf" - ; }
page 1 >"$scratch/p1.txt"
for text in Standortbericht "$header" "Wirkung der Anzeige" "Datenqualität" \
            "Anzahl der Messwerte" "73,7 km/h" "255 km/h" "43 … 52 km/h" "60,0 %" "Nur 10 Messwerte" \
            "50,0 %" "25,0 %" "3,5 km/h" "3,0 km/h" "erst ab N = 20" \
            "02.03.2020 08:00: 9 Messwerte" "02.03.2020 12:10 bis 02.03.2020 14:40" "Messlauf 1, Datensatz 9" \
            "Seite 1 von 8"; do
    grep -qF -- "$text" "$scratch/p1.txt" || fail "page 1 lacks '$text'"
done
page 2 >"$scratch/p2.txt"
for text in "Wochentag und Uhrzeit" "Anzahl der Messwerte je Wochentag und Stunde" "Anteil über 50 km/h" \
            Montag Sonntag "100,0" "Seite 2 von 8"; do
    grep -qF -- "$text" "$scratch/p2.txt" || fail "page 2 lacks '$text'"
done
for n in 3 4 5 6 7 8; do
    page "$n" >"$scratch/p$n.txt"
    for text in Statistik "$header" 10 "Seite $n von 8"; do
        grep -qF -- "$text" "$scratch/p$n.txt" || fail "page $n lacks '$text'"
    done
done
grep -qF "Diagramm Anzahl der Messwerte vs. Messzeitraum" "$scratch/p6.txt" || fail "page 6 is not Diagram 4"

# In English.
"$cli" site-report "$fixture" --locale en_US --language EN --allowed 50 --pdf "$scratch/en.pdf"
pdftotext -f 1 -l 2 "$scratch/en.pdf" "$scratch/en.txt"
for text in "Site report" "Effect of the display" "73.7 km/h" "Page 1 of 8" "Monday"; do
    grep -qF -- "$text" "$scratch/en.txt" || fail "English report lacks '$text'"
done

# Refused before anything is written: no --pdf, an unwritable target.
set +e
"$cli" site-report "$fixture" >/dev/null 2>"$scratch/err.txt"
status=$?
set -e
[ "$status" -eq 2 ] || fail "no --pdf: exit $status, not 2"
set +e
"$cli" site-report "$fixture" --pdf "$scratch/missing/report.pdf" 2>"$scratch/err.txt"
status=$?
set -e
[ "$status" -eq 1 ] || fail "unwritable output: exit $status, not 1"
grep -q 'cannot write' "$scratch/err.txt" || fail "unwritable output: no message"
[ ! -e "$scratch/missing" ] || fail "unwritable output: something was created"
# An existing report is replaced whole or left as it was.
echo "old" >"$scratch/keep.pdf"
set +e
"$cli" site-report "$fixture" --start-date 2001-01-01 --end-date 2001-01-02 --pdf "$scratch/keep.pdf" 2>"$scratch/err.txt"
status=$?
set -e
[ "$status" -eq 0 ] && [ "$(cat "$scratch/keep.pdf")" = "old" ] || fail "no records: the old file was touched"

echo "summary and site-report of tvd-cli are right"
