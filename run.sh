#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install_deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)"

if [ -x build/app/tvd ]; then
    exec build/app/tvd "$@"
fi

# The desktop window is not built yet: show what it will show for the sample
# file, with the batch tool.
sample=examples/one_week_one_direction.TVD
echo "The desktop window is not part of this build yet; here is the sample file"
echo "$sample as tvd-cli reads it."
echo
echo "Measurement runs (date, time, records):"
build/cli/tvd-cli runs "$sample" --locale "${TVD_LOCALE:-de_DE}" | tr -d '\r'
echo
echo "Statistics:"
build/cli/tvd-cli stats "$sample" --locale "${TVD_LOCALE:-de_DE}" | tr -d '\r'
