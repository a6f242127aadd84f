#!/usr/bin/env bash
# The Debian package: made by CPack from the build folder, checked with
# lintian, appstreamcli and desktop-file-validate, its file type and default
# program read from its own files; then, as root on Debian, installed with
# apt, run from /usr/bin and removed again, leaving the machine as it was.
# TVD_PAKET_NICHT_INSTALLIEREN=1 leaves out the installation, for a developer
# who does not want the machine touched; without root it is left out only so.
# Usage: tests/paket_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
quelle=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
scratch=$(mktemp -d)
installiert=
neu=()

aufraeumen() {
    if [ -n "$installiert" ]; then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -q --purge tvd "${neu[@]}" >/dev/null 2>&1 || true
    fi
    [ -z "${tvd_pid:-}" ] || kill "$tvd_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap aufraeumen EXIT

fehler() {
    echo "FAILED: $*" >&2
    exit 1
}

# Waits up to $2 seconds for a line matching $3 in file $1.
warten_auf() {
    local datei=$1 sekunden=$2 muster=$3 i
    for ((i = 0; i < sekunden * 10; i++)); do
        grep -qE -- "$muster" "$datei" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

for p in dpkg-deb lintian appstreamcli desktop-file-validate xdg-mime mimetype update-mime-database \
         update-desktop-database dpkg-parsechangelog; do
    command -v "$p" >/dev/null || fehler "$p is missing (scripts/install_deps.sh installs it)"
done

echo "== The package"
deb=$(CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2} "$quelle/scripts/deb_bauen.sh" "$build" "$scratch/paket")
echo "$deb"
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "tvd_${version}_$(dpkg --print-architecture).deb" ] || fehler "unexpected name $(basename "$deb")"
grep -q "project(TVDAuswertung VERSION $version " "$quelle/CMakeLists.txt" || fehler "package version $version is not the project's"
[ "$(dpkg-parsechangelog -l "$quelle/packaging/changelog" -S Version)" = "$version" ] \
    || fehler "packaging/changelog does not begin with version $version"
grep -q "<release version=\"$version\"" "$quelle/packaging/de.vardexon.tvd.metainfo.xml" \
    || fehler "the metainfo has no release $version"

depends=$(dpkg-deb -f "$deb" Depends)
# What shlibdeps finds (the Qt libraries), and what only the package names.
for d in libqt6widgets6 libqt6network6 libqt6sql6-sqlite libqt6sql6-psql qt6-qpa-plugins shared-mime-info; do
    [[ ", $depends," == *", $d"[\ ,]* ]] || fehler "Depends lacks $d: $depends"
done

lintian --fail-on error "$deb" 2> >(grep -v 'running with root privileges' >&2) || fehler "lintian"

inhalt=$scratch/inhalt
dpkg-deb -x "$deb" "$inhalt"
for f in usr/bin/tvd usr/bin/tvd-cli usr/bin/tvd-cli-grafik usr/bin/logo.wmf \
         usr/share/tvd/examples/one_week_one_direction.TVD usr/share/tvd/examples/two_weeks_both_directions.TVD \
         usr/share/applications/tvd.desktop usr/share/mime/packages/tvd.xml \
         usr/share/metainfo/de.vardexon.tvd.metainfo.xml usr/share/icons/hicolor/scalable/apps/tvd.svg \
         usr/share/icons/hicolor/48x48/apps/tvd.png usr/share/icons/hicolor/256x256/apps/tvd.png \
         usr/share/man/man1/tvd.1.gz usr/share/man/man1/tvd-cli.1.gz usr/share/man/man1/tvd-cli-grafik.1.gz \
         usr/share/bash-completion/completions/tvd-cli usr/share/doc/tvd/copyright usr/share/doc/tvd/changelog.gz; do
    [ -e "$inhalt/$f" ] || fehler "the package lacks /$f"
done
for b in tvd tvd-cli tvd-cli-grafik; do
    grep -q ', stripped' <<<"$(file -b "$inhalt/usr/bin/$b")" || fehler "/usr/bin/$b is not stripped"
done
for g in 48 256; do
    grep -q "$g x $g" <<<"$(file -b "$inhalt/usr/share/icons/hicolor/${g}x$g/apps/tvd.png")" || fehler "${g}x$g icon"
done
# The translations are resources of the programs (their names UTF-16), not files beside them.
for b in tvd tvd-cli; do
    namen=$(strings -e b "$inhalt/usr/bin/$b")
    for sprache in en cs fr it nl sv hu es; do
        grep -q "^tvd_$sprache\.qm" <<<"$namen" || fehler "$b holds no translation tvd_$sprache"
    done
done

appstreamcli validate --no-net "$inhalt/usr/share/metainfo/de.vardexon.tvd.metainfo.xml" || fehler "appstreamcli"
desktop-file-validate "$inhalt/usr/share/applications/tvd.desktop" || fehler "desktop-file-validate"
grep -qx 'Exec=tvd %f' "$inhalt/usr/share/applications/tvd.desktop" || fehler "Exec is not 'tvd %f'"
grep -qx 'MimeType=application/x-tvd-data;' "$inhalt/usr/share/applications/tvd.desktop" || fehler "MimeType"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$inhalt/usr/bin/tvd" --version)" = "tvd $version" ] \
    || fehler "tvd --version"
[ "$("$inhalt/usr/bin/tvd-cli" --version)" = "tvd-cli $version" ] || fehler "tvd-cli --version"

echo "== Manual pages and completion against tvd-cli's usage"
befehle=$("$inhalt/usr/bin/tvd-cli" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\).*/\1/p')
[ "$(wc -w <<<"$befehle")" -ge 10 ] || fehler "tvd-cli --help lists only: $befehle"
seite=$(zcat "$inhalt/usr/share/man/man1/tvd-cli.1.gz")
[ "$(grep -c '^\.SS ' <<<"$seite")" -eq "$(wc -w <<<"$befehle")" ] || fehler "the page's commands are not the usage's"
for b in $befehle; do
    grep -qx "\\.SS $b" <<<"$seite" || fehler "tvd-cli.1 lacks command $b"
done
for s in tvd.1.gz tvd-cli.1.gz; do
    warnungen=$(zcat "$inhalt/usr/share/man/man1/$s" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null)
    [ -z "$warnungen" ] || fehler "$s: $warnungen"
done

# The completion as bash runs it, over the packaged tvd-cli.
komplett() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _tvd_cli; printf "%s\n" "${COMPREPLY[@]}"' \
        sh "$inhalt/usr/share/bash-completion/completions/tvd-cli" "$inhalt/usr/bin/tvd-cli" "$@"
}
[ "$(komplett '' | grep -cvE '^--')" -eq "$(wc -w <<<"$befehle")" ] || fehler "completion of the commands: $(komplett '')"
grep -qx -- --percent <<<"$(komplett stats --p)" || fehler "completion of stats --p"
[ "$(komplett stats --unit '' | tr '\n' ' ')" = "km/h mph " ] || fehler "completion of --unit: $(komplett stats --unit '')"
grep -qx -- '+-' <<<"$(komplett diagram --direction '')" || fehler "completion of --direction"
grep -qx init <<<"$(komplett archive '')" || fehler "completion of archive's actions"
grep -qx one_week_one_direction.TVD <<<"$(cd "$inhalt/usr/share/tvd/examples" && komplett stats '')" \
    || fehler "completion of a data file"

echo "== File type and default program from the package's own files"
daten=$scratch/daten
mkdir -p "$daten" "$scratch/leer/home" "$scratch/leer/config" "$scratch/leer/data"
cp -r "$inhalt/usr/share/mime" "$inhalt/usr/share/applications" "$daten/"
cp "$inhalt/usr/share/tvd/examples/one_week_one_direction.TVD" "$scratch/x.TVD"
cp "$inhalt/usr/share/tvd/examples/one_week_one_direction.TVD" "$scratch/y.tvd"
nur_paket() {
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION HOME="$scratch/leer/home" XDG_CONFIG_HOME="$scratch/leer/config" \
        XDG_DATA_HOME="$scratch/leer/data" XDG_CONFIG_DIRS="$scratch/leer/config" XDG_DATA_DIRS="$daten" "$@"
}
nur_paket update-mime-database "$daten/mime"
nur_paket update-desktop-database "$daten/applications"
for f in x.TVD y.tvd; do
    [ "$(nur_paket xdg-mime query filetype "$scratch/$f")" = application/x-tvd-data ] \
        || fehler "$f is $(nur_paket xdg-mime query filetype "$scratch/$f")"
done
[ "$(nur_paket xdg-mime query default application/x-tvd-data)" = tvd.desktop ] || fehler "no default program"
grep -q '<comment xml:lang="de">' "$inhalt/usr/share/mime/packages/tvd.xml" || fehler "no German comment"

echo "== Installed"
grund=
if [ -n "${TVD_PAKET_NICHT_INSTALLIEREN:-}" ]; then
    echo "TVD_PAKET_NICHT_INSTALLIEREN is set: the package is checked, but not installed."
    echo "package checks passed"
    exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
    grund="it runs as $(id -un), not as root"
elif [ ! -f /etc/debian_version ] || ! command -v apt-get >/dev/null; then
    grund="this is no Debian system with apt-get"
fi
[ -z "$grund" ] || fehler "the package cannot be installed here: $grund. Run the test as root on Debian" \
                         "(as the fresh-machine script and CI do), or set TVD_PAKET_NICHT_INSTALLIEREN=1 to leave it out."

if [[ $(dpkg-query -W -f='${db:Status-Abbrev}' tvd 2>/dev/null) == ii* ]]; then
    fehler "a package tvd is installed on this machine already; this test would replace and remove it." \
           "Remove it first, or set TVD_PAKET_NICHT_INSTALLIEREN=1."
fi
# No file of another package is overwritten.
while read -r f; do
    if besitzer=$(dpkg -S "/$f" 2>/dev/null); then
        fehler "/$f belongs to ${besitzer%%:*} already"
    fi
done < <(cd "$inhalt" && find . ! -type d | sed 's|^\./||')
[ ! -e /usr/bin/tvd.ini ] || fehler "/usr/bin/tvd.ini is there before the test"

vorher=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" {print $2}' | sort)
installiert=1
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fehler "apt-get install"; }
# What apt pulled in besides goes again with the package.
mapfile -t neu < <(comm -13 <(echo "$vorher") \
    <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" {print $2}' | sort) | grep -vx tvd || true)
[ ${#neu[@]} -eq 0 ] || echo "apt installed besides: ${neu[*]}"

anzahl=$(/usr/bin/tvd-cli stats /usr/share/tvd/examples/one_week_one_direction.TVD --locale en_US | sed -n 's/^count\t//p' | tr -d '\r')
[ -n "$anzahl" ] && [ "$anzahl" -gt 0 ] || fehler "tvd-cli stats from /usr/bin"
[ "$(tvd --version)" = "tvd $version" ] || fehler "tvd is not on the PATH"

# The program under a scratch home with its settings there (no first-start
# dialog, nothing written beside /usr/bin) and a runtime folder of its own,
# so that it never meets a program the user runs.
zuhause=$scratch/home
mkdir -p "$zuhause/.config/tvd" "$scratch/run"
chmod 700 "$scratch/run"
printf 'DE\r\nkm/h\r\n' >"$zuhause/.config/tvd/tvd.ini"
umgebung=(HOME="$zuhause" XDG_CONFIG_HOME="$zuhause/.config" XDG_RUNTIME_DIR="$scratch/run"
          QT_QPA_PLATFORM=offscreen TVD_LADEMELDUNG=1)
programm() {
    env "${umgebung[@]}" "$@"
}
beispiel=/usr/share/tvd/examples/one_week_one_direction.TVD
# Started by env, which becomes the program: $! is the program itself, not a
# shell around it that a kill would end while the program runs on.
env "${umgebung[@]}" tvd "$beispiel" >"$scratch/tvd.log" 2>&1 &
tvd_pid=$!
warten_auf "$scratch/tvd.log" 30 "^tvd: loaded $beispiel: [0-9]+ records" \
    || { cat "$scratch/tvd.log"; fehler "tvd did not load $beispiel"; }
geladen=$(sed -n "s|^tvd: loaded $beispiel: \([0-9]*\) records|\1|p" "$scratch/tvd.log")
[ "$geladen" = "$anzahl" ] || fehler "tvd loaded $geladen records, tvd-cli counts $anzahl"

# A second start hands its file over to the first and ends.
zweite=/usr/share/tvd/examples/two_weeks_both_directions.TVD
programm timeout 20 tvd "$zweite" || fehler "the second start did not end by itself with status 0"
warten_auf "$scratch/tvd.log" 10 "^tvd: handed over: $zweite\$" || { cat "$scratch/tvd.log"; fehler "not handed over"; }
kill -0 "$tvd_pid" 2>/dev/null || fehler "the first program ended"
kill "$tvd_pid"
wait "$tvd_pid" 2>/dev/null || true
# Gone, not left behind.
! kill -0 "$tvd_pid" 2>/dev/null || fehler "the program did not end on SIGTERM"
tvd_pid=
[ ! -e /usr/bin/tvd.ini ] || fehler "the program wrote /usr/bin/tvd.ini"

# The system's MIME database and desktop database know the type now.
[ "$(HOME="$zuhause" xdg-mime query filetype "$scratch/x.TVD")" = application/x-tvd-data ] \
    || fehler "installed: x.TVD is $(HOME="$zuhause" xdg-mime query filetype "$scratch/x.TVD")"
[ "$(HOME="$zuhause" xdg-mime query default application/x-tvd-data)" = tvd.desktop ] \
    || fehler "installed: no default program for application/x-tvd-data"

echo "== Removed"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -q --purge tvd "${neu[@]}" >"$scratch/apt.log" 2>&1 \
    || { cat "$scratch/apt.log"; fehler "apt-get remove"; }
installiert=
for f in /usr/bin/tvd /usr/bin/tvd-cli /usr/share/mime/packages/tvd.xml /usr/share/applications/tvd.desktop; do
    [ ! -e "$f" ] || fehler "$f is left after removal"
done
[ "$(HOME="$zuhause" xdg-mime query filetype "$scratch/x.TVD")" != application/x-tvd-data ] \
    || fehler "the MIME database still knows application/x-tvd-data"
nachher=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" {print $2}' | sort)
[ "$vorher" = "$nachher" ] || fehler "the installed packages differ from before: $(diff <(echo "$vorher") <(echo "$nachher") | tr '\n' ' ')"
echo "package installed, run and removed"
