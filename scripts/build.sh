#!/usr/bin/env bash
# Builds every target: the host build (simulated computer, tests, author
# tools) and both Windows builds (Setup.exe and the Windows test programs).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
for preset in host win64 win32; do
  [ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
done
