#!/usr/bin/env bash
# Every text of the windows must be translated into every language: each of
# the eight translation files is there, a fresh lupdate over the sources into
# a copy of it finds nothing unfinished, and every translation keeps the
# placeholders, accelerator, grid columns and line breaks of its source.
set -euo pipefail
top=$1
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for iso in en cs fr it nl sv hu es; do
    ts="$top/app/translations/tvd_$iso.ts"
    if [ ! -f "$ts" ]; then
        echo "tvd_$iso.ts: missing"
        status=1
    elif ! grep -q "<TS version=\"[0-9.]*\" language=\"$iso\">" "$ts"; then
        echo "tvd_$iso.ts: not marked as language $iso"
        status=1
    fi
done
for ts in "$top"/app/translations/tvd_*.ts; do
    copy="$scratch/$(basename "$ts")"
    cp "$ts" "$copy"
    (cd "$top" && "$lupdate" -silent core ui app cli export diagrams charts device -ts "$copy" -locations none) >/dev/null
    if grep -q 'type="unfinished"' "$copy"; then
        echo "$(basename "$ts"): untranslated texts:"
        grep -B2 'type="unfinished"' "$copy" | grep '<source>' | sed 's/^ */    /'
        status=1
    fi
    if grep -q '<translation></translation>' "$copy"; then
        echo "$(basename "$ts"): empty translations"
        status=1
    fi
done
# Qt's own texts the program translates itself are not its sources: no lupdate.
for ts in "$top"/app/translations/qtbase_*.ts; do
    if grep -q 'type="unfinished"\|<translation></translation>' "$ts"; then
        echo "$(basename "$ts"): unfinished or empty translations"
        status=1
    fi
done
python3 - "$top"/app/translations/*.ts <<'EOF' || status=1
import re, sys, xml.etree.ElementTree as ET

def form(text):
    return (sorted(re.findall(r"%\d", text)), text.count("|"), text.count("\n"),
            bool(re.search(r"&[^&\s]", text.replace("&&", ""))))

bad = 0
for path in sys.argv[1:]:
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.findtext("translation") or ""
            if form(source) != form(translation):
                print(f"{path.rsplit('/', 1)[-1]}: {source!r} -> {translation!r}: "
                      "placeholders, columns, line breaks or accelerator differ")
                bad = 1
sys.exit(bad)
EOF
exit $status
