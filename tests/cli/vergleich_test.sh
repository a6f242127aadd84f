#!/usr/bin/env bash
# tvd-cli compare end to end on the two-week sample, first week against the
# second: the text is TAB-separated with CR LF, the JSON parses with
# python3's json.tool and agrees with the text, with "summary" of each week
# and with comparing a week with itself; bad usage is refused.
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
    for key in ("count", "vd", "v50", "v85", "v85_interval", "v95", "above_limit_share"):
        eq(f"{side}.{key} as summary", v[side][key], s[key])
    for key in ("too_fast_share", "slowed_to_limit_share", "slowed_share"):
        eq(f"{side}.{key} as summary", v[side][key], s["effectiveness"][key])
eq("v85 difference", v["difference"]["v85"]["value"], float(v["b"]["v85"] - v["a"]["v85"]))
for name, diff in list(v["difference"].items()) + list(v["matched_difference"].items()):
    lo, hi = diff["interval"]
    if not lo <= diff["value"] <= hi:
        raise SystemExit(f"{name}: {diff['value']} outside {lo} … {hi}")
    eq(f"{name} change", diff["change"], lo > 0 or hi < 0)
eq("matched B weighs as A", v["matched"]["b"]["count"], v["matched"]["a"]["count"])
eq("left out", v["matched"]["left_out"], {"a": 0, "b": 0, "cells": 0})
if not v["verdict"].startswith("V85 "):
    raise SystemExit("verdict: " + v["verdict"])
g = json.load(open(f"{d}/gleich.json"))
for name, diff in list(g["difference"].items()) + list(g["matched_difference"].items()):
    eq(f"{name} against itself", (diff["value"], diff["change"]), (0.0, False))
EOF

# The text: a heading row, every row with six TAB-separated cells and CR LF,
# the verdict last, numbers in the locale.
"$cli" compare "$sample" "$sample" "${weeks[@]}" --allowed 50 --locale de_DE >"$scratch/v.txt"
python3 - "$scratch/v.txt" <<'EOF' || fail "compare text"
import sys
t = open(sys.argv[1], "rb").read().decode("utf-8")
if not t.endswith("\r\n") or "\n" in t.replace("\r\n", ""):
    raise SystemExit("lines must end with CR LF")
lines = t[:-2].split("\r\n")
if lines[0].split("\t")[1:4] != ["A", "B", "B − A"]:
    raise SystemExit("heading: " + lines[0])
for l in lines[1:-1]:
    if len(l.split("\t")) != 6:
        raise SystemExit("row: " + l)
if not lines[-1].startswith("Urteil\tV85 "):
    raise SystemExit("verdict: " + lines[-1])
vd = [l for l in lines if l.startswith("Vd (km/h)\t")][0].split("\t")
if "," not in vd[1]:
    raise SystemExit("Vd without the decimal comma: " + vd[1])
EOF

# Bad usage: one file, a bad date, an allowed speed that is no number.
for args in "compare $sample" "compare $sample $sample --a-start-date 2026-13-01" \
            "compare $sample $sample --allowed fast"; do
    set +e
    $cli $args >/dev/null 2>&1
    status=$?
    set -e
    [ "$status" -eq 2 ] || fail "'$args': exit $status, not 2"
done
echo "compare: all checks passed"
