#!/usr/bin/env bash
# Refreshes the pictures of the windows in docs/screenshots/ that the README
# and the end-to-end runners show: runs the classic-window, wizard, dialog
# and uninstaller runners with their pictures going there. (The test runs put
# theirs in build/screenshots/, so a test run never rewrites committed
# files; scripts/demo.sh refreshes the demo-*.png pictures itself.)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
export SCREENSHOT_DIR=docs/screenshots
for runner in run-classic-tests.sh run-wizard-tests.sh run-dialog-tests.sh run-uninstaller-tests.sh; do
  xvfb-run -a -s "-screen 0 1024x768x24" bash "tests/wine/$runner"
done
