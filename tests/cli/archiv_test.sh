#!/usr/bin/env bash
# tvd-cli archive end to end: the user's own library by default, a file added
# twice, the stored bytes and the cached summary against the file and against
# "summary", two programs adding at once, the exports read back, the overview
# PDF, a damaged library left as it is, and a copy onto a PostgreSQL server
# (TVD_TEST_PG, the suite's throwaway cluster) and back.
set -euo pipefail
cli=$1
zwei=$2
eine=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/daten"

fail() { echo "FAIL: $*"; exit 1; }

# The default library lies in the program's data folder.
"$cli" archive init >"$scratch/init.txt"
grep -q "$scratch/daten/Vardexon/TVD/archiv.sqlite" "$scratch/init.txt" || fail "init: $(cat "$scratch/init.txt")"
[ -f "$scratch/daten/Vardexon/TVD/archiv.sqlite" ] || fail "init made no library file"

id=$("$cli" archive add "$zwei" --site "Hauptstraße 12" --place Musterstadt --lat 53.55 --lon 9.99 --allowed 50 \
    --mode stealth --note "vor der Schule" --direction-plus stadteinwärts)
[ "$id" = 1 ] || fail "first add gave id '$id'"
# The same bytes again, under another name: nothing added, said on stderr, exit 0.
cp "$zwei" "$scratch/Neu.TVD"
again=$("$cli" archive add "$scratch/Neu.TVD" --site "Anderswo" 2>"$scratch/again.err")
[ "$again" = 1 ] || fail "second add gave '$again'"
grep -q "already in the library as 1" "$scratch/again.err" || fail "no note on the second add: $(cat "$scratch/again.err")"
"$cli" archive add "$eine" --site "Schulweg" --allowed 30 >/dev/null

# The stored bytes are the file's; the cached summary is what "summary" says
# of the file with the site's details.
"$cli" archive get 1 "$scratch/zurueck.TVD"
cmp -s "$zwei" "$scratch/zurueck.TVD" || fail "get did not give the file's bytes"
"$cli" archive show 1 >"$scratch/show.json"
"$cli" summary "$zwei" --allowed 50 --site "Hauptstraße 12, Musterstadt" --mode stealth --note "vor der Schule" \
    --direction-plus stadteinwärts >"$scratch/summary.json"
cmp -s "$scratch/show.json" "$scratch/summary.json" || {
    diff "$scratch/show.json" "$scratch/summary.json" | head -20
    fail "the cached summary differs from summary of the file"
}

# Two programs adding at once: every file arrives once, the shared one once.
for n in 1 2 3 4; do
    "$cli" generate "$scratch/g$n.TVD" --days 2 --per-day 300 --seed "$n" >/dev/null
done
"$cli" generate "$scratch/gemeinsam.TVD" --days 1 --per-day 200 --seed 99 >/dev/null
( "$cli" archive add "$scratch/g1.TVD" --site Parallel >/dev/null && "$cli" archive add "$scratch/g2.TVD" --site Parallel >/dev/null \
  && "$cli" archive add "$scratch/gemeinsam.TVD" --site Parallel >/dev/null 2>&1 ) &
eins=$!
( "$cli" archive add "$scratch/g3.TVD" --site Parallel >/dev/null && "$cli" archive add "$scratch/g4.TVD" --site Parallel >/dev/null \
  && "$cli" archive add "$scratch/gemeinsam.TVD" --site Parallel >/dev/null 2>&1 ) &
zweites=$!
wait "$eins" || fail "the first writer failed"
wait "$zweites" || fail "the second writer failed"

"$cli" archive list --json >"$scratch/list.json"
"$cli" archive sites --json >"$scratch/sites.json"
"$cli" archive export --geojson "$scratch/sites.geojson"
"$cli" archive export --csv "$scratch/sites.csv"
python3 - "$scratch" "$zwei" <<'EOF' || fail "list, sites and exports"
import csv, hashlib, json, sys
d, zwei = sys.argv[1], sys.argv[2]
def eq(key, got, want):
    if got != want:
        raise SystemExit(f"{key}: {got!r}, expected {want!r}")
rows = json.load(open(f"{d}/list.json"))
eq("deployments", len(rows), 7)
eq("keys", sorted(rows[0]), sorted(["id", "site", "place", "mode", "file", "sha256", "first", "last", "count", "v85",
                                    "above_limit_share"]))
first = [r for r in rows if r["id"] == 1][0]
eq("sha256", first["sha256"], hashlib.sha256(open(zwei, "rb").read()).hexdigest())
eq("site", (first["site"], first["place"], first["mode"]), ("Hauptstraße 12", "Musterstadt", "stealth"))
summary = json.load(open(f"{d}/summary.json"))
eq("count as summary", first["count"], summary["count"])
eq("v85 as summary's interpolated V85", first["v85"], summary["percentiles"]["v85"])
eq("share above the limit as summary", first["above_limit_share"], summary["above_limit_share"])
eq("parallel site holds five", len([r for r in rows if r["site"] == "Parallel"]), 5)
sites = json.load(open(f"{d}/sites.json"))
eq("sites", sorted(s["name"] for s in sites), ["Hauptstraße 12", "Parallel", "Schulweg"])
geo = json.load(open(f"{d}/sites.geojson"))
eq("type", geo["type"], "FeatureCollection")
points = [f for f in geo["features"] if f["geometry"]]
eq("one site with a position", len(points), 1)
eq("coordinates", points[0]["geometry"]["coordinates"], [9.99, 53.55])
eq("its figures", (points[0]["properties"]["allowed"], points[0]["properties"]["v85"]), (50, first["v85"]))
table = list(csv.DictReader(open(f"{d}/sites.csv", newline="", encoding="utf-8")))
eq("csv rows", len(table), 3)
eq("csv deployments", sorted(int(r["deployments"]) for r in table), [1, 1, 5])
EOF

# The overview of the sample's year as PDF, worst first.
"$cli" archive overview --year 2026 --pdf "$scratch/uebersicht.pdf"
pdftotext -layout "$scratch/uebersicht.pdf" - | grep -q "Hauptstraße 12" || fail "overview names no site"

# Removed, it is gone; an unknown id is said.
"$cli" archive remove 2
set +e
"$cli" archive get 2 "$scratch/x.TVD" 2>/dev/null; status=$?
set -e
[ "$status" -eq 1 ] || fail "get of a removed deployment: exit $status"
[ ! -e "$scratch/x.TVD" ] || fail "get of a removed deployment wrote a file"

# A damaged library and another program's database are refused and left as they are.
head -c 8192 /dev/urandom >"$scratch/kaputt.sqlite"
cp "$scratch/kaputt.sqlite" "$scratch/kaputt.vorher"
set +e
"$cli" archive list --db "$scratch/kaputt.sqlite" >/dev/null 2>"$scratch/kaputt.err"; status=$?
set -e
[ "$status" -eq 1 ] || fail "damaged library: exit $status"
grep -q "cannot open the library" "$scratch/kaputt.err" || fail "damaged library: $(cat "$scratch/kaputt.err")"
cmp -s "$scratch/kaputt.sqlite" "$scratch/kaputt.vorher" || fail "the damaged library was changed"

# Bad usage.
for args in "archive" "archive fly" "archive add $zwei" "archive get 1" "archive export" \
            "archive add $zwei --site X --lat 91 --lon 0" "archive add $zwei --site X --lat 50" \
            "archive overview" "archive copy --from a.sqlite" "archive show x1"; do
    set +e
    $cli $args >/dev/null 2>&1
    status=$?
    set -e
    [ "$status" -eq 2 ] || fail "'$args': exit $status, not 2"
done

# Onto the office's server and back, complete.
if [ -n "${TVD_TEST_PG:-}" ]; then
    schema="cli_$$"
    host=$(sed -n 's/.*host=\([^ ]*\).*/\1/p' <<<"$TVD_TEST_PG")
    psql -q -h "$host" -U postgres -d postgres -c "CREATE SCHEMA $schema" >/dev/null
    server="$TVD_TEST_PG options='-csearch_path=$schema'"
    "$cli" archive copy --from "$XDG_DATA_HOME/Vardexon/TVD/archiv.sqlite" --to "$server" 2>/dev/null
    "$cli" archive list --json --db "$server" >"$scratch/server.json"
    "$cli" archive copy --from "$server" --to "$scratch/zurueck.sqlite" 2>/dev/null
    "$cli" archive list --json --db "$scratch/zurueck.sqlite" >"$scratch/zurueck.json"
    "$cli" archive get 1 "$scratch/vom_server.TVD" --db "$server"
    psql -q -h "$host" -U postgres -d postgres -c "DROP SCHEMA $schema CASCADE" >/dev/null 2>&1
    cmp -s "$zwei" "$scratch/vom_server.TVD" || fail "the server's bytes differ from the file"
    python3 - "$scratch" <<'EOF' || fail "copy"
import json, sys
d = sys.argv[1]
strip = lambda rows: sorted((r["sha256"], r["site"], r["count"], r["v85"], r["mode"]) for r in rows)
local, server, back = (json.load(open(f"{d}/{n}.json")) for n in ("list", "server", "zurueck"))
local = [r for r in local if r["id"] != 2]
if not strip(local) == strip(server) == strip(back):
    raise SystemExit("the copies differ")
EOF
    set +e
    "$cli" archive copy --from "$scratch/zurueck.sqlite" --to "$scratch/zurueck.sqlite" >/dev/null 2>&1; status=$?
    set -e
    [ "$status" -eq 1 ] || fail "copy into a library that is not empty: exit $status"
else
    fail "TVD_TEST_PG names no PostgreSQL server"
fi
echo "archive: all checks passed"
