#!/usr/bin/env bash
# Installs what is missing, builds everything once and runs every test through
# CTest; then the logic tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang), and brief libFuzzer runs of the decoder,
# of the site analysis, of the logo's metafile player, of the XModem receiver,
# of the Bluetooth exchange and of tvd-devsim's radar display.
set -euo pipefail
cd "$(dirname "$0")"
top=$PWD

scripts/install_deps.sh

jobs=$(nproc)

echo "== Release build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTVD_TESTS=ON -DTVD_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Logic tests under AddressSanitizer and UndefinedBehaviorSanitizer, decoder fuzzing"
CC=clang CXX=clang++ cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTVD_LOGIC_ONLY=ON -DTVD_TESTS=ON -DTVD_FUZZ=ON -DTVD_SANITIZE=address,undefined >/dev/null
cmake --build build-san -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$top/scripts/lsan.supp
ctest --test-dir build-san --output-on-failure -j "$jobs"

# Runs one fuzz target; on a finding prints the report whole and the input
# that caused it (base64), so that a run elsewhere can be reproduced here.
fuzz() {
    local name=$1 corpus=$2
    shift 2
    local log=build-san/fuzz/$name.log
    if build-san/fuzz/"$name" "$@" -timeout=10 -print_final_stats=1 -artifact_prefix=build-san/fuzz/"$name"- \
        "$corpus" >"$log" 2>&1; then
        tail -n 12 "$log"
        return 0
    fi
    grep -v '^"' "$log" | tail -n 120
    for f in build-san/fuzz/"$name"-crash-* build-san/fuzz/"$name"-timeout-* build-san/fuzz/"$name"-leak-*; do
        [ -f "$f" ] || continue
        echo "== $f (base64):"
        base64 -w 100 "$f"
    done
    return 1
}

corpus=build-san/fuzz/corpus
mkdir -p "$corpus"
cp tests/fixtures/*.TVD examples/*.TVD "$corpus"/ 2>/dev/null || true
fuzz entpacken_fuzz "$corpus" -max_total_time="${TVD_FUZZ_SECONDS:-60}" -max_len=4096

# The logo's metafile player, seeded with the shipped logo.
wmf_corpus=build-san/fuzz/wmf_corpus
mkdir -p "$wmf_corpus"
cp app/logo.wmf "$wmf_corpus"/
fuzz wmf_fuzz "$wmf_corpus" -max_total_time=20 -max_len=4096

# The site analysis over whatever a data file decodes to, seeded like the decoder.
fuzz standort_fuzz "$corpus" -max_total_time=15 -max_len=4096

# The XModem receiver on arbitrary line bytes and ticks.
xmodem_corpus=build-san/fuzz/xmodem_corpus
mkdir -p "$xmodem_corpus"
fuzz xmodem_fuzz "$xmodem_corpus" -max_total_time=15 -max_len=4096

# tvd-devsim's radar display on arbitrary command bytes, split two ways.
geraet_corpus=build-san/fuzz/radargeraet_corpus
mkdir -p "$geraet_corpus"
printf '\x05nna\x15llast1234sd050326su030so200sb14sn1sh4' >"$geraet_corpus/austausch"
fuzz radargeraet_fuzz "$geraet_corpus" -max_total_time=10 -max_len=1024

# The Bluetooth exchange on arbitrary replies, ticks, save answers and
# Abbrechen, seeded with one complete exchange: start, port, the pause, the
# connection check and the count, the save prompt and the file, the dump,
# clearing with its pause, then time, date, thresholds and modes and the last
# pause (see the control bytes in fuzz/bluetooth_fuzz.cpp).
bluetooth_corpus=build-san/fuzz/bluetooth_corpus
mkdir -p "$bluetooth_corpus"
printf '\x03\x21\x00\xbf\xbf\x41\x61\xbf\x61\x00\xbf\x00\xbf\x00\x00\xbf\xbf\xbf\xbf\xbf\xbf\x00' \
    > "$bluetooth_corpus/vollstaendig"
fuzz bluetooth_fuzz "$bluetooth_corpus" -max_total_time=15 -max_len=4096

echo "== All tests passed"
