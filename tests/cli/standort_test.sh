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
# The spot-speed figures, worked by hand from the ten V1 30 40 45 50 52 55 60
# 70 80 255 (the last two "-"): sum 737, sum of squares 92679, so the variance
# is (10 * 92679 - 737^2) / 90 = 4262.46 and sd = 65.3; each speed is held
# once, so Q(p) = v - 0.5 + (10p - C(v - 1)) with v the first speed where C
# reaches 10p.
eq("sd", s["sd"], 65.3)
eq("interpolated", s["percentiles"], {"v15": 40.0, "v50": 52.5, "v85": 80.0, "v95": 255.0})
eq("interpolated interval", s["v85_interval_interpolated"], None)
eq("exceedance", s["exceedance"], {"above": {"count": 6, "share": 60.0}, "above_10": {"count": 3, "share": 30.0},
                                   "above_20": {"count": 2, "share": 20.0}})
eq("mean above", s["mean_above_limit"], 95.3)
plus, minus = s["by_direction"]["+"], s["by_direction"]["-"]
eq("by direction", [plus["count"], plus["vd"], plus["vmax"], minus["count"], minus["vd"], minus["vmax"]],
   [8, 50.2, 70, 2, 167.5, 255])
# e = V1 - 3 - A: 52 -> -1, 55 -> 2, 60 -> 7, 70 -> 17, 80 -> 27; 255 has the
# tolerance ceil(7.65) = 8, so e = 197.
eq("fine classes", s["fine_classes"], [1, 2, 0, 1, 0, 1, 0, 0, 0, 0, 1])
eq("volume", s["volume"], {"complete_days": 0, "adt": None, "adt_weekdays": None, "adt_weekend": None,
                           "peak_hour": None})
eq("days per weekday", s["days_per_weekday"], [1, 0, 0, 0, 0, 0, 0])
eq("top speeds", [(t["v1"], t["v2"], t["direction"]) for t in s["top_speeds"]],
   [(255, None, "-"), (80, None, "-"), (70, 65, "+"), (60, 48, "+"), (55, 58, "+"), (52, 52, "+"),
    (50, 47, "+"), (45, 66, "+"), (40, 30, "+"), (30, 10, "+")])
eq("top speed moment", s["top_speeds"][0]["at"], "2020-03-02T07:00")
# With V2: too fast 12, 5, -3, 0 (mean 3.5, variance 43), the others 10, -21,
# 20, 3 (mean 3.0, variance 914/3); Welch: 1.96 * sqrt(43/4 + 914/12) = 18.27.
e = s["effect"]
eq("slowed by 3", e["slowed_3_share"], 50.0)
eq("net reduction", e["net_reduction"], {"value": 0.5, "interval": [-17.8, 18.8]})
eq("by day", e["by_day"], [{"date": "2020-03-02", "too_fast": 4, "slowed_to_limit_share": 25.0}])
eq("scope", s["scope"], {"first": "2020-03-02T07:00", "last": "2020-03-02T14:45", "days_with_data": 1, "filter": []})
eq("source file", s["source"]["file"], "standort.TVD")
eq("site", s["site"], {"place": None, "direction_plus": None, "direction_minus": None, "mode": None, "note": None,
                       "plausible_max": None})
EOF
# The checksum is the file's, the site as given; a plausibility limit leaves
# the 255 out of every figure.
"$cli" summary "$fixture" --allowed 50 --site "Teststraße 7" --mode stealth --plausible-max 200 \
    --direction-plus Nord --direction-minus Süd >"$scratch/site.json"
python3 - "$scratch/site.json" "$(sha256sum "$fixture" | cut -d' ' -f1)" <<'EOF' || fail "summary site and source"
import json, sys
s = json.load(open(sys.argv[1]))
assert s["source"]["sha256"] == sys.argv[2], s["source"]
assert s["site"] == {"place": "Teststraße 7", "direction_plus": "Nord", "direction_minus": "Süd", "mode": "stealth",
                     "note": None, "plausible_max": 200}, s["site"]
assert s["implausible_left_out"] == 1, s["implausible_left_out"]
assert s["count"] == 9 and s["vmax"] == 80, (s["count"], s["vmax"])
assert s["by_direction"]["-"]["count"] == 1, s["by_direction"]
EOF
# A filter is named in the scope (on the sample: the fixture's runs end
# before they begin, so its default period holds nothing).
"$cli" summary "$sample" --locale de_DE --allowed 50 --time-from 07:00 --time-to 08:59 >"$scratch/filtered.json"
python3 - "$scratch/filtered.json" <<'EOF' || fail "filtered summary scope"
import json, sys
s = json.load(open(sys.argv[1]))
assert len(s["scope"]["filter"]) == 1 and "07:00 bis 08:59" in s["scope"]["filter"][0], s["scope"]
assert 0 < s["count"] < 29738, s["count"]
assert all("T07:" in m or "T08:" in m for m in (s["scope"]["first"], s["scope"]["last"])), s["scope"]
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
grep -q '^Pages: *9$' "$scratch/info.txt" || fail "not 9 pages: $(grep '^Pages' "$scratch/info.txt")"
# Pages 1 and 2 portrait, the heatmaps and the six diagrams landscape, all A4.
python3 - "$scratch/info.txt" <<'EOF' || fail "page sizes"
import re, sys
sizes = [tuple(round(float(v)) for v in m) for m in
         re.findall(r'^Page +\d+ size: *([0-9.]+) x ([0-9.]+) pts', open(sys.argv[1]).read(), re.M)]
assert sizes == [(595, 842)] * 2 + [(842, 595)] * 7, sizes
EOF
page() { pdftotext -layout -f "$1" -l "$1" "$scratch/report.pdf" - ; }
page 1 >"$scratch/p1.txt"
for text in Standortbericht "$header" Befund "Umfang und Quelle" "keiner: alle Datensätze der Datei" \
            "02.03.2020 07:00 bis 02.03.2020 14:45" "Wirkung der Anzeige" \
            "Anzahl der Messwerte" "73,7 km/h" "65,3 km/h" "255 km/h" "43 … 52 km/h" "60,0 %" "Nur 10 Messwerte" \
            "50,0 %" "25,0 %" "3,5 km/h" "3,0 km/h" "erst ab N = 20" "0,5 km/h (95 %: -17,8 bis 18,8)" \
            "Datei standort.TVD" "Seite 1 von 9"; do
    grep -qF -- "$text" "$scratch/p1.txt" || fail "page 1 lacks '$text'"
done
page 2 >"$scratch/p2.txt"
for text in "Verkehrsmenge" "kein vollständiger Tag" "Die 10 höchsten Messwerte" "Für die Polizei" "Datenqualität" \
            "02.03.2020 08:00: 9 Messwerte" "02.03.2020 12:10 bis 02.03.2020 14:40" "Messlauf 1, Datensatz 9" \
            "(Höchstwert des Geräts)" "Seite 2 von 9"; do
    grep -qF -- "$text" "$scratch/p2.txt" || fail "page 2 lacks '$text'"
done
page 3 >"$scratch/p3.txt"
for text in "Wochentag und Uhrzeit" "Mittlere Anzahl der Messwerte je Tag" "Anteil über 50 km/h" \
            Montag Sonntag "(2)" "weniger als 30 Fahrzeuge" "Seite 3 von 9"; do
    grep -qF -- "$text" "$scratch/p3.txt" || fail "page 3 lacks '$text'"
done
for n in 4 5 6 7 8 9; do
    page "$n" >"$scratch/p$n.txt"
    for text in Statistik "$header" 10 "Seite $n von 9" "standort.TVD"; do
        grep -qF -- "$text" "$scratch/p$n.txt" || fail "page $n lacks '$text'"
    done
done
grep -qF "Diagramm Anzahl der Messwerte vs. Messzeitraum" "$scratch/p7.txt" || fail "page 7 is not Diagram 4"
# No page names a folder: the footer gives the file's name only.
if pdftotext "$scratch/report.pdf" - | grep -qF -- "$(dirname "$fixture")"; then
    fail "a page names the data file's folder"
fi
# A filtered report says so, and names its filter.
"$cli" site-report "$sample" --locale de_DE --allowed 50 --time-from 07:00 --time-to 08:59 --pdf "$scratch/filtered.pdf"
pdftotext -f 1 -l 1 "$scratch/filtered.pdf" - | tr '\n' ' ' >"$scratch/f1.txt"
grep -qF "Uhrzeit 07:00 bis 08:59" "$scratch/f1.txt" || fail "the filtered report does not name its filter"
if grep -qF "keiner: alle Datensätze" "$scratch/f1.txt"; then fail "the filtered report claims the whole file"; fi

# In English.
"$cli" site-report "$fixture" --locale en_US --language EN --allowed 50 --pdf "$scratch/en.pdf"
pdftotext -f 1 -l 3 "$scratch/en.pdf" "$scratch/en.txt"
for text in "Site report" "Effect of the display" "73.7 km/h" "Page 1 of 9" "Monday"; do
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
