#!/usr/bin/env bash
# Fuzzes every reader of outside input with libFuzzer: builds the fuzz preset
# (clang with the address and undefined-behaviour sanitizers) and runs each
# target of tests/fuzz for RUNS inputs (default 20000; --smoke: 2000),
# starting from its seed corpus in tests/fuzz/corpus. Inputs it finds go to
# build/fuzz/corpus, crashes and hangs to build/fuzz/findings; the committed
# seeds are never rewritten. A finding becomes a case of the unit tests.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-20000}
if [ "${1:-}" = --smoke ]; then runs=2000; fi
scripts/bootstrap.sh
[ -f build/fuzz/CMakeCache.txt ] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target fuzz_targets >/dev/null
status=0
for seeds in tests/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  work=build/fuzz/corpus/$name
  findings=build/fuzz/findings/$name
  log=build/fuzz/$name.log
  mkdir -p "$work" "$findings"
  if build/fuzz/tests/fuzz/"fuzz_$name" -runs="$runs" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" "$work" "$seeds" >"$log" 2>&1; then
    echo "$name: $(grep -ao 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -n 1)"
  else
    echo "FAILED: $name (log: $log, input: $findings)"
    tail -n 40 "$log"
    status=1
  fi
done
exit $status
