#!/usr/bin/env bash
# Runs every Windows-side test under Wine in one fresh prefix: each
# tests/wine/run-*.sh runner in turn. Run it under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
trap zeb_wine_stop EXIT
status=0
for runner in tests/wine/run-*.sh; do
  echo "-- $runner"
  bash "$runner" || { echo "FAILED: $runner"; status=1; }
done
exit $status
