#!/usr/bin/env bash
# tests/repeat.sh [--release] N: runs the whole sanitizer test suite N times over (the Release suite
# with --release) while two busy processes keep the machine loaded, then says how many runs failed
# and which tests failed in them, and how often. It uses the builds ./test.sh made; the output of
# each run is kept in build/repeat/.
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"

build="$PLAKO_ROOT/build/asan"
if [ "${1:-}" = "--release" ]; then
  build="$PLAKO_ROOT/build/release"
  shift
fi
runs="${1:-}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: tests/repeat.sh [--release] N" >&2
  exit 2
fi
if [ ! -f "$build/CTestTestfile.cmake" ]; then
  echo "No tests built in $build: run ./test.sh first." >&2
  exit 1
fi
logs="$PLAKO_ROOT/build/repeat/$(basename "$build")"
rm -rf "$logs"
mkdir -p "$logs"

# The load: two processes that each keep a core busy for as long as the runs last.
busy=()
for _ in 1 2; do
  (while :; do :; done) &
  busy+=($!)
done
trap 'kill "${busy[@]}"' EXIT

declare -A failures=()
failed_runs=0
for ((i = 1; i <= runs; i++)); do
  log="$logs/run$i.log"
  start=$SECONDS
  status=passed
  if ! ctest --test-dir "$build" --output-on-failure -j "$(nproc)" >"$log" 2>&1; then
    status=FAILED
    failed_runs=$((failed_runs + 1))
    # ctest's closing list: "  12 - tst_name (Failed)", one line per test.
    for test in $(sed -n '/^The following tests FAILED:/,$p' "$log" | awk '$2 == "-" { print $3 }'); do
      failures[$test]=$((${failures[$test]:-0} + 1))
    done
  fi
  skipped=$(grep -c '\*\*\*Skipped' "$log" || true)
  echo "run $i/$runs: $status in $((SECONDS - start)) s, $skipped skipped ($log)"
done

echo "$failed_runs of $runs runs of $(basename "$build") failed."
for test in "${!failures[@]}"; do
  echo "  $test failed in ${failures[$test]} run(s)"
done
[ "$failed_runs" -eq 0 ]
