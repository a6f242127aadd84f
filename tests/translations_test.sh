#!/usr/bin/env bash
# Every text of the windows must be translated: a fresh lupdate over the
# sources into a copy of each translation file may find nothing unfinished.
set -euo pipefail
top=$1
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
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
exit $status
