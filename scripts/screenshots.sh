#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Sarovik under Xvfb and saves screenshots of the splash window, the main window (with
# some Inscript typing), the About window and the special-characters picker, as PNG files in
# the folder given (default: screenshots/). Builds the program first: the screenshot harness,
# which starts the same windows as the installed program and then types and opens windows as
# its options ask.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${SAROVIK_BUILD_DIR:-build}
out=${1:-screenshots}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "$(nproc)" --target sarovik_screenshot_harness
mkdir -p "$out"

n=91
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
display=":$n"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done

# shoot NAME SECONDS [OPTION VALUE...]: runs the harness with the options, waits, saves the
# screen, ends the program.
shoot() {
  local name=$1 wait=$2
  shift 2
  DISPLAY="$display" "$build/bin/sarovik_screenshot_harness" "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "$wait"
  DISPLAY="$display" import -window root "$out/$name.png"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$out/$name.png"
}

shoot splash 2
shoot main 3 --splash-ms 50 --type "jdke ds fy, fganh Vkbi djsa"
shoot about 3 --splash-ms 50 --open about
shoot picker 3 --splash-ms 50 --keyboard normal --type abzz
shoot unicode 3 --splash-ms 50 --open unicode --type "Ojdc kf hdjf/ mdldjr kejd/ Mf&e &f hjf kqx"
