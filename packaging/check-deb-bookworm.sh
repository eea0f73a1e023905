#!/usr/bin/env bash
# Installs the package on a fresh Debian 12 root, made by debootstrap from Debian's mirror, as on
# a school machine: apt takes its dependencies from the mirror (recommended packages left out, so
# that the declared dependencies alone must do) and the data set is built at installation. Then,
# as an ordinary user in a home folder without any data: the menu entry's command with --version,
# and the program started by the menu entry's command on a virtual screen, alone and with a
# document as the file manager passes it; the pictures are saved (PICTURE.png and
# PICTURE-volcans.png).
#   packaging/check-deb-bookworm.sh [PACKAGE.deb] [PICTURE.png]   (as root)
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"

[ "$(id -u)" -eq 0 ] || { echo "check-deb-bookworm.sh: debootstrap and chroot need root" >&2; exit 1; }
plako_install_packages debootstrap xvfb x11-utils imagemagick

deb=$(realpath "${1:-$(ls -t "$PLAKO_ROOT"/build/deb/plakostra_*.deb | head -1)}")
image=$(realpath -m "${2:-$PLAKO_ROOT/build/bookworm-plakostra.png}")
racine=$PLAKO_ROOT/build/bookworm
# Archives downloaded by earlier runs, kept outside the root so that a new root does not fetch
# them again.
cache=$PLAKO_ROOT/build/bookworm-archives
id=org.plakostra.plakostra

# The Debian mirror this machine's apt already uses (PLAKO_MIROIR overrides it): the first
# archive that is not the security one, in one-line or deb822 sources.
miroir=${PLAKO_MIROIR:-$(
  { sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\).*/\2/p' \
      /etc/apt/sources.list /etc/apt/sources.list.d/*.list
    sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/*.sources
  } 2>/dev/null | tr ' ' '\n' | grep -v -e '^$' -e security | head -1 || true)}
[ -n "$miroir" ] || {
  echo "check-deb-bookworm.sh: no Debian mirror in the apt sources; give one in PLAKO_MIROIR" >&2
  exit 1
}

demonter() {
  local m
  for m in tmp/.X11-unix dev/shm dev/pts proc; do
    mountpoint -q "$racine/$m" && umount "$racine/$m"
  done
  return 0
}
xvfb=""
programme=""
finir() {
  if [ -n "$programme" ]; then kill "$programme" 2>/dev/null || true; wait "$programme" || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  demonter
}
trap finir EXIT

# A new root every time; the archives of the previous one are kept.
demonter
mkdir -p "$cache"
if [ -d "$racine/var/cache/apt/archives" ]; then
  find "$racine/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec mv -t "$cache" {} +
fi
rm -rf "$racine"
echo "miroir : $miroir"
debootstrap --variant=minbase --cache-dir="$cache" bookworm "$racine" "$miroir"
cp -n "$cache"/*.deb "$racine/var/cache/apt/archives/"
mount -t proc proc "$racine/proc"
mount -t devpts devpts "$racine/dev/pts"
mount -t tmpfs tmpfs "$racine/dev/shm"

cp "$deb" "$racine/tmp/"
chroot "$racine" apt-get update -qq
debut=$(date +%s)
chroot "$racine" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
  "/tmp/$(basename "$deb")"
echo "installation (données comprises) : $(( $(date +%s) - debut )) s"
cp -n "$racine"/var/cache/apt/archives/*.deb "$cache/"
chroot "$racine" dpkg-query -W plakostra
chroot "$racine" ls -l /usr/share/plakostra/donnees

# An ordinary user, in a home folder that holds no data set.
chroot "$racine" useradd -m eleve
commande=$(sed -n 's/^Exec=//p' "$racine/usr/share/applications/$id.desktop" | sed 's/ %F//')
echo "commande de l'entrée de menu : $commande --version"
chroot --userspec=eleve:eleve "$racine" env -i HOME=/home/eleve PATH=/usr/bin:/bin LANG=C.UTF-8 \
  sh -c "cd && $commande --version"

# The program from its menu entry, on a virtual screen shared with the root. It must not write in
# the installed data set.
etat() { chroot "$racine" find /usr/share/plakostra/donnees -printf '%p %s %T@\n' | sort; }
avant=$(etat)
mkdir -p "$racine/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$racine/tmp/.X11-unix"
# A display of its own: Xvfb takes the first free number and says which.
numero=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -ac -nolisten tcp 3>"$numero" &
xvfb=$!
for _ in $(seq 50); do [ -s "$numero" ] && break; sleep 0.2; done
ecran=:$(head -1 "$numero")
rm -f "$numero"
for _ in $(seq 50); do xwininfo -display "$ecran" -root >/dev/null 2>&1 && break; sleep 0.2; done
# The entry's command with its field code: none (the menu), then a document (a double click on a
# volcano catalogue in the file manager).
# The program must show its map window, titled "Carte — Plakostra" (Qt appends the program's
# display name), within a minute and still be running when it is stopped; a crash or an exit of
# its own fails the check.
arret() {
  local code=0
  wait "$programme" || code=$?
  programme=""
  echo "check-deb-bookworm.sh: le programme s'est arrêté de lui-même ($1, code $code)" >&2
  exit 1
}
montrer() {
  local fichiers=$1 photo=$2 lancement vue="" code=0
  lancement=$(sed -n 's/^Exec=//p' "$racine/usr/share/applications/$id.desktop" | sed "s|%F|$fichiers|")
  echo "lancé : $lancement"
  chroot --userspec=eleve:eleve "$racine" env -i HOME=/home/eleve PATH=/usr/bin:/bin LANG=C.UTF-8 \
    DISPLAY="$ecran" sh -c "cd && exec $lancement" &
  programme=$!
  for _ in $(seq 120); do
    kill -0 "$programme" 2>/dev/null || arret "avant l'ouverture de la fenêtre « Carte »"
    if xwininfo -display "$ecran" -root -tree 2>/dev/null | grep -qF '"Carte — Plakostra"'; then vue=1; break; fi
    sleep 0.5
  done
  [ -n "$vue" ] || {
    echo "check-deb-bookworm.sh: la fenêtre « Carte » n'est pas apparue en 60 s" >&2
    exit 1
  }
  sleep 5
  kill -0 "$programme" 2>/dev/null || arret "après l'ouverture de la fenêtre « Carte »"
  mkdir -p "$(dirname "$photo")"
  import -display "$ecran" -window root "$photo"
  echo "image : $photo"
  kill "$programme" 2>/dev/null || arret "pendant la capture d'écran"
  # Stopped by our SIGTERM, and by nothing else.
  wait "$programme" || code=$?
  programme=""
  [ "$code" -eq 143 ] || {
    echo "check-deb-bookworm.sh: le programme a fini avec le code $code au lieu d'être arrêté par SIGTERM" >&2
    exit 1
  }
}
montrer "" "$image"
montrer /usr/share/plakostra/donnees/volcans.fvo "${image%.png}-volcans.png"
[ "$(etat)" = "$avant" ] || { echo "le programme a écrit dans le jeu de données installé" >&2; exit 1; }
echo "rien d'écrit dans /usr/share/plakostra/donnees"
