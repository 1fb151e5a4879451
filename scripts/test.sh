#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs the whole test suite: the main build
# (with the desktop program), a second build of the core under AddressSanitizer and UBSan,
# and a short run of every libFuzzer target.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSAROVIK_SANITIZE=ON \
  -DSAROVIK_BUILD_QT=OFF -DSAROVIK_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 900

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSAROVIK_FUZZ=ON \
  -DSAROVIK_BUILD_QT=OFF -DSAROVIK_BUILD_BENCH=OFF -DSAROVIK_BUILD_TESTS=OFF
cmake --build build-fuzz -j "$jobs"
for f in build-fuzz/bin/fuzz_*; do
  [ -x "$f" ] || continue
  echo "== $f"
  "$f" -max_total_time="${SAROVIK_FUZZ_SECONDS:-30}" -print_final_stats=1 >"$f.log" 2>&1 || { tail -50 "$f.log"; exit 1; }
  tail -3 "$f.log"
done
