#!/usr/bin/env bash
# `cmake --install` into a temporary prefix lays out the three programs and what a desktop needs
# (menu entries, file types, icons, metadata, manual pages, the builder's sources), the desktop's
# own checkers accept them, and the installed programs answer --help and --version in French
# without a display.
#   tst_installation.sh BUILD_DIR VERSION ID_PLAKOSTRA ID_PLAKOCONF
set -euo pipefail
construction=$1 version=$2 idcarte=$3 idconf=$4
racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT
prefixe=$racine/usr
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

cmake --install "$construction" --prefix "$prefixe" >/dev/null

attendus=(
  bin/plakostra bin/plakoconf bin/plakodata
  libexec/plakostra/construire-donnees
  share/plakostra/aide/index.html
  share/plakostra/listes/README.md share/plakostra/listes/usgs_comcat_M5plus_2013-2023.csv.gz
  share/plakostra/listes/age.3.20.nc
  share/plakostra/world-atlas/land-10m.json share/plakostra/world-atlas/countries-10m.json
  "share/applications/$idcarte.desktop" "share/applications/$idconf.desktop"
  "share/mime/packages/$idcarte.xml"
  "share/metainfo/$idcarte.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$idcarte.svg" "share/icons/hicolor/scalable/apps/$idconf.svg"
  share/man/man1/plakostra.1.gz share/man/man1/plakoconf.1.gz share/man/man1/plakodata.1.gz
  share/doc/plakostra/copyright share/doc/plakostra/changelog.gz
)
for f in "${attendus[@]}"; do
  [ -s "$prefixe/$f" ] || echec "$f manque"
done
for f in bin/plakostra bin/plakoconf bin/plakodata libexec/plakostra/construire-donnees; do
  [ -x "$prefixe/$f" ] || echec "$f n'est pas exécutable"
done
# Every published list the builder reads is installed.
for f in "$(dirname "$0")"/../../tools/plakodata/data/*; do
  cmp -s "$f" "$prefixe/share/plakostra/listes/$(basename "$f")" || echec "liste $(basename "$f") absente ou différente"
done

# The pictures of the icons have the size of their folder (width and height of the PNG header).
for id in "$idcarte" "$idconf"; do
  for taille in 16 22 24 32 48 64 128 256; do
    png="$prefixe/share/icons/hicolor/${taille}x${taille}/apps/$id.png"
    [ -s "$png" ] || echec "$png manque"
    read -r l h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
    [ "$l $h" = "$taille $taille" ] || echec "$png mesure $l x $h"
  done
done

# The desktop's checkers: entries, metadata, manual pages.
for id in "$idcarte" "$idconf"; do
  desktop-file-validate "$prefixe/share/applications/$id.desktop" || echec "entrée $id refusée"
done
appstreamcli validate --no-net "$prefixe/share/metainfo/$idcarte.metainfo.xml" || echec "métadonnées refusées"
for page in plakostra plakoconf plakodata; do
  avis=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefixe/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$avis" ] || echec "page de manuel $page : $avis"
done

# Every file type the map's entry opens is one the file types define, and the other way round:
# the database built from them gives each extension its type.
XDG_DATA_DIRS="$prefixe/share" update-mime-database "$prefixe/share/mime"
types=$(sed -n 's/^MimeType=//p' "$prefixe/share/applications/$idcarte.desktop" | tr ';' '\n' | sed '/^$/d' | sort)
definis=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$prefixe/share/mime/packages/$idcarte.xml" | sort)
[ "$types" = "$definis" ] || echec "types de l'entrée ($types) et types définis ($definis) diffèrent"
for paire in configuration:pkc reperes:pkm seismes:fse volcans:fvo stations:gps; do
  grep -q "^[0-9]*:application/x-plakostra-${paire%%:*}:\*\.${paire##*:}$" "$prefixe/share/mime/globs2" \
    || echec "*.${paire##*:} n'est pas application/x-plakostra-${paire%%:*}"
done
grep -q "^Exec=plakostra %F$" "$prefixe/share/applications/$idcarte.desktop" || echec "plakostra n'y reçoit pas les fichiers"

# Help and version in French, with no display to open.
for programme in plakostra plakoconf; do
  sortie=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefixe/bin/$programme" --version)
  [ "$sortie" = "$programme $version" ] || echec "$programme --version : $sortie"
  aide=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefixe/bin/$programme" --help)
  grep -q "^Utilisation : $programme \[options\]" <<<"$aide" || echec "$programme --help : $aide"
done
set +e
erreur=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefixe/bin/plakostra" --plein-ecran 2>&1 >/dev/null)
code=$?
set -e
[ "$code" = 2 ] && grep -q "option inconnue : --plein-ecran" <<<"$erreur" || echec "option inconnue : $code $erreur"

# The installed builder takes the lists and the world atlas installed with it: without any
# option it goes as far as the elevation grid, here one that does not exist.
set +e
erreur=$("$prefixe/bin/plakodata" build "$racine/donnees" --etopo5 /nonexistent/etopo5.cdf 2>&1 >/dev/null)
set -e
grep -q "input not found: /nonexistent/etopo5.cdf" <<<"$erreur" || echec "plakodata installé : $erreur"
echo "installation conforme"
