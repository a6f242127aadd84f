#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/install_deps.sh [extra packages...]
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev
    qt6-base-dev qt6-serialport-dev qt6-svg-dev libqt6opengl6-dev libxkbcommon-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev googletest libbenchmark-dev
    # Student's t for the before/after comparison (header-only).
    libboost-math-dev
    # The site library on SQLite and PostgreSQL; its tests start a throwaway
    # PostgreSQL cluster (initdb, pg_ctl) and talk to it with psql.
    libqt6sql6-sqlite libqt6sql6-psql postgresql
    # The workbook export writes .xlsx with libxlsxwriter (found by pkg-config, which
    # also names zlib); its tests read it back with openpyxl.
    libxlsxwriter-dev zlib1g-dev pkg-config python3-openpyxl
    # Off-screen text, and Arial's metrics for the printed page.
    fonts-dejavu-core fonts-liberation
    # The page and chart tests read PDFs and PNGs back with these.
    poppler-utils python3
    # The site report's web page is opened in a real browser, headless.
    chromium
    # What a screen reader reads, on a real X display: a private session bus,
    # AT-SPI's bus and registry, read with pyatspi; ps finds what they started.
    xvfb dbus-x11 dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0 procps
    # Real peers of the serial tests: pseudo-terminal pairs and an XModem sender.
    socat lrzsz
    # The full-disk tests mount a small tmpfs (mount, umount, mountpoint, cmp).
    mount util-linux diffutils
    # The Debian package: CPack's dependencies (dpkg-shlibdeps) and its checks.
    dpkg-dev lintian appstream desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl file
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
