#!/usr/bin/env bash
# Sets up the machine, builds every target and runs every test: the host
# tests on the simulated computer, a short fuzzing run of every reader, then
# the Windows programs under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
scripts/build.sh

echo "== host tests"
ctest --preset host -j"$(nproc)"

echo "== the example packages pass the package check"
for package in examples/hello examples/demo-patch; do
  build/host/src/apps/zebsim/zebsim --check "$package"
done

echo "== fuzzing the readers (a short run of each target)"
scripts/fuzz.sh --smoke

echo "== Windows programs"
scripts/check-windows-programs.sh build/win64 build/win32

echo "== Wine tests"
xvfb-run -a -s "-screen 0 1024x768x24" scripts/wine-tests.sh
echo "all tests passed"
