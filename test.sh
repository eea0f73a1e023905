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
