#!/usr/bin/env bash
# Builds the host preset and runs the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset host >/dev/null
cmake --build build/host --target install_bench -j2
build/host/bench/install_bench "$@"
