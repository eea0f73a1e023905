#!/usr/bin/env bash
# Installs what is missing, builds the programs, and starts plakoconf, the editor of the lesson
# sets (".pkc") that plakostra loads, in the folder it was started from.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

plako_install_packages "${PLAKO_PACKAGES[@]}"
plako_build "$PLAKO_ROOT/build/release" -DCMAKE_BUILD_TYPE=Release

plako_need_display plakoconf
exec "$PLAKO_ROOT/build/release/apps/plakoconf/plakoconf" "$@"
