# Shared set-up of run.sh and test.sh: installs the Debian and npm packages the build needs,
# configures and builds. Sourced, not run.

PLAKO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages: tools, libraries, fonts and the public data the default data set is made from;
# the icons' pictures are rendered with rsvg-convert, and the installed layout is checked by the
# desktop's own tools.
PLAKO_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev libgif-dev libnetcdf-dev zlib1g-dev libbenchmark-dev ca-certificates
  fonts-liberation fonts-dejavu-core poppler-utils
  ferret-datasets marble-qt-data
  nodejs npm
  proj-data rtklib
  clang libclang-rt-14-dev
  librsvg2-bin desktop-file-utils appstream shared-mime-info man-db
)

plako_install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  # npm is only wanted when the machine has no npm of its own.
  if command -v npm >/dev/null 2>&1; then
    local keep=()
    for p in "${missing[@]}"; do [ "$p" = npm ] || [ "$p" = nodejs ] || keep+=("$p"); done
    missing=("${keep[@]}")
    [ ${#missing[@]} -eq 0 ] && return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # Wait for the apt lock instead of failing when another apt is running.
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    --no-install-recommends "${missing[@]}"
}

# npm packages of the data builder, pinned by tools/plakodata/npm/package-lock.json.
plako_install_npm() {
  local dir="$PLAKO_ROOT/build/npm"
  if [ -d "$dir/node_modules" ] && cmp -s "$PLAKO_ROOT/tools/plakodata/npm/package-lock.json" "$dir/package-lock.json"; then
    return 0
  fi
  mkdir -p "$dir"
  cp "$PLAKO_ROOT"/tools/plakodata/npm/package.json "$PLAKO_ROOT"/tools/plakodata/npm/package-lock.json "$dir/"
  (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
}

# plako_need_display PROGRAM: stops with a message when there is no display to show a window on.
plako_need_display() {
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "$1 needs a graphical display (DISPLAY is not set); start it from a desktop session or under xvfb-run." >&2
    exit 1
  fi
}

# plako_build DIR [cmake options...]: configure once, then build everything.
plako_build() {
  local dir="$1"; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$PLAKO_ROOT" -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" -j "$(nproc)"
}

# plako_ctest BUILD: runs the tests of a build on every core and ends with how many were skipped;
# fails when a test failed.
plako_ctest() {
  local log="$1/Testing/ctest.log" status=0
  mkdir -p "$1/Testing"
  ctest --test-dir "$1" --output-on-failure -j "$(nproc)" 2>&1 | tee "$log" || status=$?
  echo "$(grep -c '\*\*\*Skipped' "$log") test(s) skipped in $1"
  return "$status"
}

# plako_build_data BUILD DIR: the default data set, skipped by the builder when up to date, and
# the help pages ("Aide › Fichier d'aide" opens aide/index.html under the data folder).
plako_build_data() {
  local npm="$PLAKO_ROOT/build/npm/node_modules"
  "$1/tools/plakodata/plakodata" build "$2" --world-atlas "$npm/world-atlas"
  mkdir -p "$2/aide"
  cp -u "$PLAKO_ROOT"/aide/* "$2/aide/"
}
