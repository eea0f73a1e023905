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
miroir=http://deb.debian.org/debian
id=org.plakostra.plakostra

demonter() {
  local m
  for m in tmp/.X11-unix dev/shm dev/pts proc; do
    mountpoint -q "$racine/$m" && umount "$racine/$m"
  done
  return 0
}
xvfb=""
finir() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  demonter
}
trap finir EXIT

# A new root every time.
demonter
rm -rf "$racine"
debootstrap --variant=minbase bookworm "$racine" "$miroir"
mount -t proc proc "$racine/proc"
mount -t devpts devpts "$racine/dev/pts"
mount -t tmpfs tmpfs "$racine/dev/shm"

cp "$deb" "$racine/tmp/"
chroot "$racine" apt-get update -qq
debut=$(date +%s)
chroot "$racine" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
  "/tmp/$(basename "$deb")"
echo "installation (données comprises) : $(( $(date +%s) - debut )) s"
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
montrer() {
  local fichiers=$1 photo=$2 lancement programme
  lancement=$(sed -n 's/^Exec=//p' "$racine/usr/share/applications/$id.desktop" | sed "s|%F|$fichiers|")
  echo "lancé : $lancement"
  chroot --userspec=eleve:eleve "$racine" env -i HOME=/home/eleve PATH=/usr/bin:/bin LANG=C.UTF-8 \
    DISPLAY="$ecran" sh -c "cd && exec $lancement" &
  programme=$!
  for _ in $(seq 120); do
    xwininfo -display "$ecran" -root -tree 2>/dev/null | grep -q '"Carte"' && break
    sleep 0.5
  done
  sleep 5
  mkdir -p "$(dirname "$photo")"
  import -display "$ecran" -window root "$photo"
  echo "image : $photo"
  kill "$programme"
  wait "$programme" || true
}
montrer "" "$image"
montrer /usr/share/plakostra/donnees/volcans.fvo "${image%.png}-volcans.png"
[ "$(etat)" = "$avant" ] || { echo "le programme a écrit dans le jeu de données installé" >&2; exit 1; }
echo "rien d'écrit dans /usr/share/plakostra/donnees"
