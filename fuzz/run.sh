#!/usr/bin/env bash
# fuzz/run.sh SECONDS [TARGET...]: builds the fuzz targets (build/fuzz, clang) and runs each for
# SECONDS, as many at once as there are cores. Each target first runs the inputs of the faults
# found and mended (regressions/TARGET) and its seeds (corpus/TARGET), then fuzzes from them and
# from what earlier runs found (build/fuzz/corpus/TARGET). A crash, a broken promise of a reader,
# a leak, a run over 1 s or an allocation over 256 MB fails the target; its input is kept in
# build/fuzz/findings/TARGET. Exits non-zero when any target failed.
set -euo pipefail
FUZZ_DIR=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$FUZZ_DIR/.." && pwd)
BUILD="$ROOT/build/fuzz"

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run.sh SECONDS [TARGET...]" >&2
  exit 2
fi
SECONDS_EACH=$1
shift

if [ ! -f "$BUILD/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O1 \
    -DPLAKO_FUZZ=ON -DPLAKO_BENCH=OFF
fi
cmake --build "$BUILD" --target fuzz_targets -j "$(nproc)"

if [ $# -gt 0 ]; then
  TARGETS=("$@")
else
  TARGETS=()
  for d in "$FUZZ_DIR"/corpus/*/; do TARGETS+=("$(basename "$d")"); done
fi

run_target() {
  local t=$1 seconds=$2 build=$3 fuzz_dir=$4
  local exe="$build/fuzz/fuzz_$t" work="$build/corpus/$t" findings="$build/findings/$t" log="$build/logs/$t.log"
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  local options=(-timeout=1 -malloc_limit_mb=256 -rss_limit_mb=2048 -print_final_stats=1
                 -artifact_prefix="$findings/")
  : > "$log"
  local status=0
  local saved=("$fuzz_dir/regressions/$t"/*)
  if [ -e "${saved[0]}" ]; then
    "$exe" "${options[@]}" "${saved[@]}" >> "$log" 2>&1 || status=$?
  fi
  if [ $status -eq 0 ]; then
    "$exe" "${options[@]}" -max_total_time="$seconds" "$work" "$fuzz_dir/corpus/$t" >> "$log" 2>&1 || status=$?
  fi
  local runs
  runs=$(grep -o 'number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo 0)
  if [ $status -eq 0 ]; then
    printf '%-14s %12s runs  ok\n' "$t" "$runs"
  else
    printf '%-14s %12s runs  FAILED (%s; input in %s)\n' "$t" "$runs" "$log" "$findings"
    return 1
  fi
}
export -f run_target

# UBSan stops at the first report, so libFuzzer keeps the input that caused it.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
printf '%s\n' "${TARGETS[@]}" \
  | xargs -P "$(nproc)" -I{} bash -c 'run_target "$@"' _ {} "$SECONDS_EACH" "$BUILD" "$FUZZ_DIR"
