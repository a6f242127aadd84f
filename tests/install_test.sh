#!/usr/bin/env bash
# Installs the build into a scratch prefix and starts the installed program
# there: it must come up (first start: the options dialog) and keep running,
# with its settings going to the user's folder, not the program's.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
for f in bin/tvd bin/tvd-cli bin/tvd-cli-grafik bin/logo.wmf share/applications/tvd.desktop share/icons/hicolor/scalable/apps/tvd.svg \
         share/tvd/examples/one_week_one_direction.TVD; do
    [ -e "$scratch/prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
grep -q '^Exec=tvd %f$' "$scratch/prefix/share/applications/tvd.desktop"

# The program folder of an installed program is read-only for its users.
# A runtime folder of its own keeps it from handing over to a program the
# user runs.
chmod a-w "$scratch/prefix/bin"
mkdir -m 700 "$scratch/run"
set +e
HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/run" QT_QPA_PLATFORM=offscreen \
    timeout 3 "$scratch/prefix/bin/tvd"
status=$?
set -e
chmod u+w "$scratch/prefix/bin"
if [ "$status" -ne 124 ]; then
    echo "the installed program ended by itself with status $status"
    exit 1
fi
[ ! -e "$scratch/prefix/bin/tvd.ini" ] || { echo "settings written into the program folder"; exit 1; }
"$scratch/prefix/bin/tvd-cli" stats "$scratch/prefix/share/tvd/examples/one_week_one_direction.TVD" --locale de_DE \
    | grep -q '^count'
# tvd-cli itself starts with QtCore alone and hands a drawing command over to
# tvd-cli-grafik beside it.
if ldd "$scratch/prefix/bin/tvd-cli" | grep -E 'libQt6(Gui|Svg|SerialPort|PrintSupport|Widgets)'; then
    echo "tvd-cli links more than QtCore"
    exit 1
fi
"$scratch/prefix/bin/tvd-cli" diagram 2 "$scratch/prefix/share/tvd/examples/one_week_one_direction.TVD" \
    --svg "$scratch/d2.svg" >/dev/null
grep -q '<svg' "$scratch/d2.svg"
echo "installed program runs"
