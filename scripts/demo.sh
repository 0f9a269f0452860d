#!/usr/bin/env bash
# The main job: builds Setup.exe and runs it under Wine on the example package
# in examples/hello, printing what happened.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
# Windows programs show their windows on a virtual screen.
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a "$0" "$@"; fi
[ -f build/win64/CMakeCache.txt ] || cmake --preset win64 >/dev/null
cmake --build --preset win64 -j"$(nproc)" --target zeb_setup

source scripts/wine-env.sh
trap zeb_wine_stop EXIT
package="$(zeb_wine_c)/Package"
mkdir -p "$package"
cp -r examples/hello/. "$package/"
cp build/win64/src/apps/setup/Setup.exe "$package/"
echo "Running Setup.exe in C:\\Package under Wine ($WINEPREFIX)"
code=0
( cd "$package" && wine Setup.exe ) || code=$?
echo "Setup.exe exit code: $code"
