#!/usr/bin/env bash
# Builds the Debian package of plakostra in build/deb: the programs built with Debian's flags
# (hardening included) for an installation under /usr, packed by CPack with the dependencies
# dpkg-shlibdeps finds; then lintian's and the desktop checkers' verdicts on it.
#   packaging/build-deb.sh        -> build/deb/plakostra_VERSION_ARCH.deb
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"

plako_install_packages "${PLAKO_PACKAGES[@]}" dpkg-dev lintian
plako_install_npm

dir=$PLAKO_ROOT/build/deb
# Debian's flags, hardening included (bindnow too); the build type None leaves the optimisation to
# them. Installing does not build the tests, only what the package holds (built below).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$PLAKO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DPLAKO_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build "$dir" -j "$(nproc)" --target plakostra plakoconf plakodata paquet_fichiers
rm -f "$dir"/plakostra_*.deb
(cd "$dir" && cpack -G DEB)
deb=$(ls "$dir"/plakostra_*.deb)
echo "paquet : $deb"
dpkg-deb --info "$deb"

# The checkers, on the files as the package installs them.
contenu=$dir/contenu
rm -rf "$contenu"
dpkg-deb -x "$deb" "$contenu"
for f in "$contenu"/usr/share/applications/*.desktop; do
  desktop-file-validate "$f"
done
appstreamcli validate --no-net "$contenu"/usr/share/metainfo/*.metainfo.xml
lintian --fail-on error --info --display-info "$deb"
echo "lintian : aucune erreur"
