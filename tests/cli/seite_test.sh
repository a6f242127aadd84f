#!/usr/bin/env bash
# The site report and the comparison as web pages, written by tvd-cli and
# opened in a real browser (Debian's headless Chromium): the document it
# builds is checked by seite_pruefen.py (outline, tables, text alternatives,
# nothing that runs or loads from elsewhere), in German and in English, and
# it renders to a non-empty PNG. Names with markup stay text.
set -euo pipefail
cli=$1
sample=$2
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

browser=/usr/bin/chromium
[ -x "$browser" ] || fail "$browser missing: install chromium (scripts/install_deps.sh)"
# As root Chromium runs only without its sandbox; its profile is thrown away.
chromium() {
    timeout 180 "$browser" --headless --no-sandbox --disable-gpu --no-first-run --hide-scrollbars \
        --user-data-dir="$scratch/profil" "$@" 2>>"$scratch/browser.log"
}

for sprache in DE EN; do
    lang=$(echo "$sprache" | tr 'A-Z' 'a-z')
    seite="$scratch/bericht_$lang.html"
    "$cli" site-report "$sample" --locale de_DE --language "$sprache" --allowed 50 \
        --site 'Hauptstraße 1 <script>alert(1)</script>' --direction-plus '"><img src=x onerror=alert(1)>' \
        --direction-minus 'stadtauswärts' --note 'siehe https://example.org' --html "$seite" \
        || fail "site-report --html ($sprache)"
    [ -s "$seite" ] || fail "no page written ($sprache)"
    chromium --dump-dom "file://$seite" >"$scratch/dom_$lang.html" || fail "chromium --dump-dom ($sprache)"
    python3 "$here/seite_pruefen.py" "$scratch/dom_$lang.html" "$lang" 15 8 || fail "page check ($sprache)"
    grep -q 'Hauptstraße 1 &lt;script&gt;alert(1)&lt;/script&gt;' "$scratch/dom_$lang.html" \
        || fail "the site's name is not shown as text ($sprache)"
    chromium --window-size=1280,2000 --screenshot="$scratch/bild_$lang.png" "file://$seite" >/dev/null \
        || fail "chromium --screenshot ($sprache)"
    python3 - "$scratch/bild_$lang.png" <<'PY' || fail "screenshot ($sprache)"
import struct, sys
d = open(sys.argv[1], "rb").read()
if d[:8] != b"\x89PNG\r\n\x1a\n":
    raise SystemExit("not a PNG")
w, h = struct.unpack(">II", d[16:24])
if (w, h) != (1280, 2000) or len(d) < 20000:
    raise SystemExit(f"{w}x{h}, {len(d)} bytes")
PY
done

# --html beside --pdf writes both; without either it is bad usage.
"$cli" site-report "$sample" --locale de_DE --html "$scratch/b.html" --pdf "$scratch/b.pdf" || fail "--html with --pdf"
[ -s "$scratch/b.html" ] && [ -s "$scratch/b.pdf" ] || fail "--html with --pdf did not write both"
set +e
"$cli" site-report "$sample" --locale de_DE >/dev/null 2>"$scratch/err"
code=$?
set -e
[ "$code" -eq 2 ] || fail "site-report without output: exit $code"
grep -q -- '--html OUT' "$scratch/err" || fail "the usage message does not name --html"
# A target that cannot be written: exit 1, nothing left behind.
set +e
"$cli" site-report "$sample" --locale de_DE --html "$scratch/fehlt/b.html" 2>/dev/null
code=$?
set -e
[ "$code" -eq 1 ] || fail "unwritable --html: exit $code"
[ ! -e "$scratch/fehlt" ] || fail "unwritable --html left something"

# The comparison alone: the first and the second week.
vergleich="$scratch/vergleich.html"
"$cli" compare "$sample" "$sample" --locale de_DE --language EN --allowed 50 \
    --a-start-date 2026-09-07 --a-end-date 2026-09-13 --b-start-date 2026-09-14 --b-end-date 2026-09-20 \
    --html "$vergleich" || fail "compare --html"
chromium --dump-dom "file://$vergleich" >"$scratch/dom_vergleich.html" || fail "chromium --dump-dom (compare)"
python3 "$here/seite_pruefen.py" "$scratch/dom_vergleich.html" en 1 1 || fail "page check (compare)"
set +e
"$cli" compare "$sample" "$sample" --json --html "$vergleich" >/dev/null 2>&1
code=$?
set -e
[ "$code" -eq 2 ] || fail "compare --json --html: exit $code"
echo "ok"
