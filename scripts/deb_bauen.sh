#!/usr/bin/env bash
# Makes the Debian package of a build folder with CPack and prints its path.
# The build is brought up to date first, so that the package holds what the
# sources say. Needs dpkg-dev (dpkg-shlibdeps computes the dependencies).
# Usage: scripts/deb_bauen.sh BUILD_DIR [OUT_DIR]   (OUT_DIR: default BUILD_DIR)
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: scripts/deb_bauen.sh BUILD_DIR [OUT_DIR]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
aus=${2:-$build}
mkdir -p "$aus"
aus=$(cd "$aus" && pwd)
[ -f "$build/CPackConfig.cmake" ] || { echo "deb_bauen.sh: $build is no configured build folder" >&2; exit 1; }
command -v dpkg-shlibdeps >/dev/null || { echo "deb_bauen.sh: dpkg-shlibdeps is missing (apt-get install dpkg-dev)" >&2; exit 1; }

cmake --build "$build" >&2
log=$(cd "$build" && cpack -G DEB -B "$aus" 2>&1) || { printf '%s\n' "$log" >&2; exit 1; }
deb=$(printf '%s\n' "$log" | sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p')
if [ ! -f "$deb" ]; then
    printf '%s\n' "$log" >&2
    echo "deb_bauen.sh: cpack named no package" >&2
    exit 1
fi
echo "$deb"
