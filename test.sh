#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a Release build, once more in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer, leaks checked by LeakSanitizer.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

plako_install_packages "${PLAKO_PACKAGES[@]}"
plako_install_npm

export QT_QPA_PLATFORM=offscreen
export PLAKO_WORLD_ATLAS="$PLAKO_ROOT/build/npm/node_modules/world-atlas"

plako_build "$PLAKO_ROOT/build/release" -DCMAKE_BUILD_TYPE=Release
# Some tests read the default data set in data/: built first (the builder skips what is up to date).
plako_build_data "$PLAKO_ROOT/build/release" "$PLAKO_ROOT/data"
plako_ctest "$PLAKO_ROOT/build/release"

# -O1 without debug information keeps the second build short; the sanitizers still name the
# functions in their reports.
plako_build "$PLAKO_ROOT/build/asan" -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O1 -DPLAKO_SANITIZE=ON -DPLAKO_BENCH=OFF
# A leak fails its test: the sanitizers' options are in the tests' properties (tests/CMakeLists.txt).
plako_ctest "$PLAKO_ROOT/build/asan"

# Fuzzing: every file reader under libFuzzer (clang, ASan, UBSan), about ten seconds each on its
# seeds and the inputs of the faults found and mended, so that a fixed fault stays fixed. The
# netCDF target is run by name only (fuzz/run.sh 60 netcdf): on damaged headers libnetcdf 4.9.0
# itself allocates what they announce, which no caller can prevent, and the builder reads only its
# carried grids in that format.
"$PLAKO_ROOT/fuzz/run.sh" 10 $(ls "$PLAKO_ROOT/fuzz/corpus" | grep -vx netcdf)
