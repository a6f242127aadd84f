#!/usr/bin/env bash
# tvd-cli compare end to end on the two-week sample, first week against the
# second: the text is TAB-separated with CR LF, the JSON parses with
# python3's json.tool and agrees with the text, with "summary" of each week
# and with comparing a week with itself; the margins move the findings; bad
# usage is refused.
set -euo pipefail
cli=$1
sample=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

weeks=(--a-start-date 2026-09-07 --a-end-date 2026-09-13 --b-start-date 2026-09-14 --b-end-date 2026-09-20)
"$cli" compare "$sample" "$sample" "${weeks[@]}" --allowed 50 --json >"$scratch/v.json"
python3 -m json.tool "$scratch/v.json" >/dev/null || fail "compare --json is not JSON"
"$cli" summary "$sample" --allowed 50 --start-date 2026-09-07 --start-time 00:00 --end-date 2026-09-13 --end-time 23:59 >"$scratch/a.json"
"$cli" summary "$sample" --allowed 50 --start-date 2026-09-14 --start-time 00:00 --end-date 2026-09-20 --end-time 23:59 >"$scratch/b.json"
"$cli" stats "$sample" --locale de_DE >"$scratch/stats.txt"
"$cli" compare "$sample" "$sample" --a-start-date 2026-09-07 --a-end-date 2026-09-13 \
    --b-start-date 2026-09-07 --b-end-date 2026-09-13 --allowed 50 --json >"$scratch/gleich.json"
"$cli" compare "$sample" "$sample" "${weeks[@]}" --allowed 50 --margin-speed 2,5 --margin-share 50 --locale de_DE \
    --json >"$scratch/weit.json"
python3 - "$scratch" <<'EOF' || fail "compare figures"
import json, sys
d = sys.argv[1]
v = json.load(open(f"{d}/v.json"))
def eq(key, got, want):
    if got != want:
        raise SystemExit(f"{key}: {got!r}, expected {want!r}")
eq("periods", [v["a"]["period"], v["b"]["period"]], [["2026-09-07", "2026-09-13"], ["2026-09-14", "2026-09-20"]])
total = int(open(f"{d}/stats.txt").read().splitlines()[0].split("\t")[1])
eq("the two weeks hold every record", v["a"]["count"] + v["b"]["count"], total)
for side in "ab":
    s = json.load(open(f"{d}/{side}.json"))
    for key in ("count", "vd", "above_limit_share"):
        eq(f"{side}.{key} as summary", v[side][key], s[key])
    # Interpolated, a percentile lies in the class [v - 0.5, v + 0.5) of the
    # whole speed that summary's rank rule gives.
    for key in ("v50", "v85", "v95"):
        if not abs(v[side][key] - s[key]) <= 0.5:
            raise SystemExit(f"{side}.{key}: {v[side][key]} not in the class of {s[key]}")
    lo, hi = v[side]["v85_interval"]
    if not (s["v85_interval"][0] - 0.5 <= lo < hi <= s["v85_interval"][1] + 0.5):
        raise SystemExit(f"{side}.v85_interval {lo} … {hi} against {s['v85_interval']}")
    for key in ("too_fast_share", "slowed_to_limit_share", "slowed_share"):
        eq(f"{side}.{key} as summary", v[side][key], s["effectiveness"][key])
if abs(v["difference"]["v85"]["value"] - (v["b"]["v85"] - v["a"]["v85"])) > 0.0051:
    raise SystemExit("v85 difference is not B - A")
eq("margins", v["margins"], {"speed": 1.0, "share": 2.0})
def findings(v):
    m = v["margins"]
    for name, diff in list(v["difference"].items()) + list(v["matched_difference"].items()):
        lo, hi = diff["interval"]
        if not lo <= diff["value"] <= hi:
            raise SystemExit(f"{name}: {diff['value']} outside {lo} … {hi}")
        eq(f"{name} change", diff["change"], lo > 0 or hi < 0)
        delta = m["speed"] if name in ("vd", "v85") else m["share"]
        want = "clear" if lo > delta or hi < -delta else "small" if diff["change"] else "none"
        eq(f"{name} verdict", diff["verdict"], want)
findings(v)
# One week against the next at the same site: no clear change in V85.
if v["difference"]["v85"]["verdict"] not in ("none", "small"):
    raise SystemExit("V85 week against week: " + v["difference"]["v85"]["verdict"])
w = json.load(open(f"{d}/weit.json"))
eq("margins given", w["margins"], {"speed": 2.5, "share": 50.0})
findings(w)
eq("wide margins leave no clear change",
   [x["verdict"] for x in list(w["difference"].values()) + list(w["matched_difference"].values())].count("clear"), 0)
eq("matched B weighs as A", v["matched"]["b"]["count"], v["matched"]["a"]["count"])
eq("left out", v["matched"]["left_out"], {"a": 0, "b": 0, "cells": 0})
if not v["verdict"].startswith("V85: "):
    raise SystemExit("verdict: " + v["verdict"])
g = json.load(open(f"{d}/gleich.json"))
for name, diff in list(g["difference"].items()) + list(g["matched_difference"].items()):
    eq(f"{name} against itself", (diff["value"], diff["change"], diff["verdict"]), (0.0, False, "none"))
    if not diff["interval"][0] < 0 < diff["interval"][1]:
        raise SystemExit(f"{name} against itself: interval {diff['interval']}")
EOF

# Each side its own direction and allowed speed: the direction away from the
# display against the one facing it over the same days, under 50 and 30; the
# common --allowed sets what a side's own option leaves.
"$cli" compare "$sample" "$sample" --a-direction - --b-direction + --a-allowed 50 --b-allowed 30 --json \
    >"$scratch/seiten.json"
"$cli" compare "$sample" "$sample" --a-direction - --b-direction + --allowed 50 --b-allowed 30 --json \
    >"$scratch/gemeinsam.json"
"$cli" summary "$sample" --direction - --allowed 50 >"$scratch/minus.json"
"$cli" summary "$sample" --direction + --allowed 30 >"$scratch/plus.json"
"$cli" summary "$sample" --direction + --allowed 50 >"$scratch/plus50.json"
python3 - "$scratch" <<'EOF' || fail "compare sides"
import json, sys
d = sys.argv[1]
v = json.load(open(f"{d}/seiten.json"))
def eq(key, got, want):
    if got != want:
        raise SystemExit(f"{key}: {got!r}, expected {want!r}")
eq("limits", (v["allowed"], v["allowed_b"]), (50, 30))
eq("directions", (v["a"]["direction"], v["b"]["direction"]), ("-", "+"))
minus, plus, plus50 = (json.load(open(f"{d}/{n}.json")) for n in ("minus", "plus", "plus50"))
eq("A counts the - direction", v["a"]["count"], minus["count"])
eq("B counts the + direction", v["b"]["count"], plus["count"])
eq("A above 50", v["a"]["above_limit_share"], minus["above_limit_share"])
eq("B above 50", v["b"]["above_limit_share"], plus50["above_limit_share"])
eq("B above 30", v["b"]["above_b_limit_share"], plus["above_limit_share"])
eq("B too fast against its own 30", v["b"]["too_fast_share"], plus["effectiveness"]["too_fast_share"])
diff = v["difference"]["above_b_limit_share"]
if abs(diff["value"] - (v["b"]["above_b_limit_share"] - v["a"]["above_b_limit_share"])) > 0.051:
    raise SystemExit("the share above B's limit is not B - A")
g = json.load(open(f"{d}/gemeinsam.json"))
eq("--allowed with --b-allowed", g, v)
EOF

# The text: a heading row, every row with six TAB-separated cells and CR LF,
# then the verdict and the notes, numbers in the locale.
"$cli" compare "$sample" "$sample" "${weeks[@]}" --allowed 50 --locale de_DE >"$scratch/v.txt"
python3 - "$scratch/v.txt" <<'EOF' || fail "compare text"
import sys
t = open(sys.argv[1], "rb").read().decode("utf-8")
if not t.endswith("\r\n") or "\n" in t.replace("\r\n", ""):
    raise SystemExit("lines must end with CR LF")
lines = t[:-2].split("\r\n")
if lines[0].split("\t")[1:4] != ["A", "B", "B − A"]:
    raise SystemExit("heading: " + lines[0])
urteil = [i for i, l in enumerate(lines) if l.startswith("Urteil\t")]
if len(urteil) != 1 or not lines[urteil[0]].startswith("Urteil\tV85"):
    raise SystemExit("verdict: " + repr(urteil))
for l in lines[1:urteil[0]]:
    if len(l.split("\t")) != 6:
        raise SystemExit("row: " + l)
notes = lines[urteil[0] + 1:]
if not notes or any(not l.startswith("Hinweis\t") for l in notes):
    raise SystemExit("notes: " + repr(notes))
if not any("ungerundeten" in l for l in notes):
    raise SystemExit("no note on the unrounded difference")
vd = [l for l in lines if l.startswith("Vd (km/h)\t")][0].split("\t")
if "," not in vd[1]:
    raise SystemExit("Vd without the decimal comma: " + vd[1])
EOF

# Bad usage: one file, a bad date, an allowed speed that is no number.
for args in "compare $sample" "compare $sample $sample --a-start-date 2026-13-01" \
            "compare $sample $sample --allowed fast" "compare $sample $sample --margin-speed -1" \
            "compare $sample $sample --margin-share many" "compare $sample $sample --margin-share 101" \
            "compare $sample $sample --a-direction up" "compare $sample $sample --b-allowed 3x"; do
    set +e
    $cli $args >/dev/null 2>&1
    status=$?
    set -e
    [ "$status" -eq 2 ] || fail "'$args': exit $status, not 2"
done
echo "compare: all checks passed"
