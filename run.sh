#!/usr/bin/env bash
# Installs what is missing, builds the programs and the default data set, and starts plakostra
# in the data folder.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

plako_install_packages "${PLAKO_PACKAGES[@]}"
plako_install_npm
plako_build "$PLAKO_ROOT/build/release" -DCMAKE_BUILD_TYPE=Release
plako_build_data "$PLAKO_ROOT/build/release" "$PLAKO_ROOT/data"

plako_need_display plakostra
cd "$PLAKO_ROOT/data"
exec "$PLAKO_ROOT/build/release/apps/plakostra/plakostra" --data "$PLAKO_ROOT/data" "$@"
