#!/usr/bin/env bash
# The main job: builds Setup.exe and runs it under Wine on the example package
# in examples/hello, printing what happened: the windows it showed (read off
# the real windows), what the user did, and how it ended.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
[ -f build/win64/CMakeCache.txt ] || cmake --preset win64 >/dev/null
cmake --build --preset win64 -j"$(nproc)" --target zeb_setup uidriver >/dev/null
# Windows programs show their windows on a virtual screen.
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"; fi

source tests/wine/lib.sh
folder=$(e2e_package Hello)
cp -r examples/hello/. "$folder/"
echo "Setup.exe and examples/hello are in C:\\Hello of a fresh Wine prefix; starting Setup.exe."
e2e_start Hello

ui wait-window Notice
if [ "$rc" = 0 ]; then
  ui text Notice "@Static:1"
  echo "A notice appears: \"$out\""
  echo "The user presses OK."
  ui click Notice OK
fi
ui wait-window ""
if [ "$rc" = 0 ]; then
  ui list ""
  texts=$(printf '%s\n' "$out" | awk -F'\t' '$2 == "Static" && $4 == "visible" {print $3}' | paste -sd'|')
  echo "The splash window shows: ${texts//|/ / }"
  echo "It fades from grey to blue, then start-up goes on."
fi
e2e_wait
echo "Setup.exe ended with exit code $exit_code."
echo "(The installation windows and the engine come next; this run stops after start-up.)"
