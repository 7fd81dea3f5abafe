#!/usr/bin/env bash
# The first command on a fresh machine: a minimal Debian (debootstrap's minbase, plus
# git, make and sudo, which the README names as what one needs first), this
# checkout's HEAD cloned into it, and `make run` there with no display, as root or as
# a new ordinary user who may use sudo. Passes when the set-up needed no step by hand
# and the program itself said it has no display and ended with status 1. Prints the
# time, the packages and the size.
#   frisch.sh [run|test] [bookworm|trixie] [root|sudo]
#     test:  `make test` instead, which must pass
#     sudo:  as the user kwiek, a member of the group sudo, whom sudo lets in without a
#            password (the run has no terminal to type one into)
# Needs root and debootstrap. The mirror is the one this machine's apt uses for its
# Debian release (no mirror is named here). It writes only below /var/tmp: the root,
# debootstrap's log and make's, nothing into this checkout.
# KWIEK_FRISCH_BEHALTEN=1 keeps the root afterwards; KWIEK_FRISCH_LANG sets the
# locale inside (C.UTF-8 unless told; C tries it without UTF-8); JOBS, when set, is
# handed to make inside.
set -euo pipefail
ziel=${1:-run}
release=${2:-bookworm}
nutzer=${3:-root}
nutzung="usage: frisch.sh [run|test] [bookworm|trixie] [root|sudo]"
case $ziel in run | test) ;; *) echo "$nutzung" >&2; exit 2 ;; esac
case $release in bookworm) nummer=12 ;; trixie) nummer=13 ;; *) echo "$nutzung" >&2; exit 2 ;; esac
case $nutzer in root | sudo) ;; *) echo "$nutzung" >&2; exit 2 ;; esac
quelle=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "error: frisch.sh needs root (debootstrap, chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "error: debootstrap is missing (apt-get install debootstrap)" >&2; exit 1; }

# This machine's mirrors: the one whose suites name SUITE, from its one-line or its
# deb822 sources (the same mirror serves every release).
spiegel() { # SUITE
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk -v s="$1" '$1 == "deb" && $3 == s { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # One stanza per blank-line-separated paragraph; the URIs of one whose Suites name SUITE.
    awk -v s="$1" 'BEGIN { RS = ""; FS = "\n" }
         { uri = ""; suite = 0
           for (i = 1; i <= NF; i++) {
             if ($i ~ /^URIs:/) { split($i, t, /[ \t]+/); uri = t[2] }
             if ($i ~ /^Suites:/ && (" " substr($i, 8) " ") ~ ("[ \t]" s "[ \t]")) suite = 1 }
           if (suite && uri != "") { print uri; exit } }' "$f"
  done
}
eigene=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
mirror=$(spiegel "$eigene" | head -n 1)
sicherheit=$(spiegel "$eigene-security" | head -n 1)
[ -n "$mirror" ] || { echo "error: no mirror for '$eigene' in /etc/apt/sources.list{,.d}" >&2; exit 1; }

wurzel=$(mktemp -d /var/tmp/kwiek-frisch.XXXXXX)
protokoll=$wurzel.log
ausgabe=$wurzel.make.log
eingehaengt=()
aufraeumen() {
  local i
  for ((i = ${#eingehaengt[@]} - 1; i >= 0; i--)); do
    umount -l "${eingehaengt[$i]}" 2>/dev/null || true
  done
  if [ "${KWIEK_FRISCH_BEHALTEN:-0}" = 1 ]; then
    echo "the root stays in $wurzel"
  else
    rm -rf --one-file-system "$wurzel" "$protokoll" "$ausgabe"
  fi
}
trap aufraeumen EXIT
haenge() { # TYP QUELLE ZIEL [OPTIONEN]
  mkdir -p "$wurzel/$3"
  mount -t "$1" ${4:+-o "$4"} "$2" "$wurzel/$3"
  eingehaengt+=("$wurzel/$3")
}

echo "== debootstrap $release (Debian $nummer; minbase, git, make, sudo) into $wurzel (log: $protokoll)"
t0=$SECONDS
debootstrap --variant=minbase --include=git,make,sudo,ca-certificates "$release" "$wurzel" "$mirror" >"$protokoll" 2>&1 ||
  { tail -n 30 "$protokoll"; exit 1; }
chmod 755 "$wurzel" # mktemp's 700 would shut the new user out of the root's /
echo "   $((SECONDS - t0)) s"

# The release's suites from the machine's own mirrors (the security and update suites
# too), its name service, and no daemons started by packages' scripts.
rm -f "$wurzel"/etc/apt/sources.list "$wurzel"/etc/apt/sources.list.d/*
{
  printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$mirror" "$release" "$release"
  [ -z "$sicherheit" ] ||
    printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$sicherheit" "$release"
} >"$wurzel/etc/apt/sources.list.d/debian.sources"
cp /etc/resolv.conf "$wurzel/etc/resolv.conf"
# The hosts file that Debian's installer writes, which debootstrap leaves out: without the
# machine's own name in it (the root shares that name), sudo warns at every call that it
# cannot resolve it. The name stays in the root.
name=$(cat "$wurzel/etc/hostname" 2>/dev/null || hostname)
printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' "$name" >"$wurzel/etc/hosts"
# The machine's own certificate authorities too, where it has some (a network whose
# proxy signs what it passes on); node is told to use the system's store.
if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
  cp /usr/local/share/ca-certificates/*.crt "$wurzel/usr/local/share/ca-certificates/"
  chroot "$wurzel" update-ca-certificates >>"$protokoll" 2>&1
fi
printf '#!/bin/sh\nexit 101\n' >"$wurzel/usr/sbin/policy-rc.d"
chmod +x "$wurzel/usr/sbin/policy-rc.d"

haenge proc proc proc
haenge sysfs sys sys
haenge devtmpfs udev dev
haenge devpts devpts dev/pts gid=5,mode=620
haenge tmpfs tmpfs dev/shm

# As root, or as a new user in the group sudo, as a newcomer's own account would be.
if [ "$nutzer" = sudo ]; then
  chroot "$wurzel" useradd -m -s /bin/bash -G sudo kwiek
  echo 'kwiek ALL=(ALL:ALL) NOPASSWD: ALL' >"$wurzel/etc/sudoers.d/kwiek"
  chmod 440 "$wurzel/etc/sudoers.d/kwiek"
  heim=/home/kwiek
  als=(chroot --userspec=kwiek:kwiek --groups=kwiek,sudo "$wurzel")
else
  heim=/root
  als=(chroot "$wurzel")
fi
git clone -q --no-hardlinks "$quelle" "$wurzel$heim/kwiekreigen"
[ "$nutzer" = root ] || chroot "$wurzel" chown -R kwiek:kwiek "$heim/kwiekreigen"
echo "   cloned $(git -C "$quelle" rev-parse --short HEAD)$(git -C "$quelle" diff --quiet HEAD || echo ' (HEAD only: this checkout has changes not committed)') into $heim, as $nutzer, LANG=${KWIEK_FRISCH_LANG:-C.UTF-8}"

umgebung=(env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb LANG="${KWIEK_FRISCH_LANG:-C.UTF-8}"
  NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt)
drinnen() { chroot "$wurzel" "${umgebung[@]}" HOME=/root "$@"; }
als_nutzer() {
  if [ "$nutzer" = sudo ]; then
    "${als[@]}" "${umgebung[@]}" HOME=$heim USER=kwiek LOGNAME=kwiek "$@"
  else
    drinnen "$@"
  fi
}
pakete() { drinnen dpkg-query -W -f='${db:Status-Abbrev} ${Installed-Size}\n' | awk '$1 == "ii" { n++; k += $2 } END { print n, int(k / 1024) }'; }
read -r n_vor mib_vor < <(pakete)
du_vor=$(du -sm --one-file-system "$wurzel" | cut -f1)

echo "== make $ziel in the fresh root"
t0=$SECONDS
rc=0
als_nutzer bash -c "cd $heim/kwiekreigen && make $ziel ${JOBS:+JOBS=$JOBS}" 2>&1 | tee "$ausgabe" || rc=${PIPESTATUS[0]}
dauer=$((SECONDS - t0))

read -r n_nach mib_nach < <(pakete)
du_bau=$(du -sm --one-file-system "$wurzel$heim/kwiekreigen" | cut -f1)
du_nach=$(du -sm --one-file-system "$wurzel" | cut -f1)
echo "== figures: make $ziel, Debian $nummer ($release), as $nutzer, LANG=${KWIEK_FRISCH_LANG:-C.UTF-8}"
echo "   time:      $dauer s"
echo "   packages:  $((n_nach - n_vor)) added ($n_vor in the fresh root, $n_nach after)"
echo "   installed: $((mib_nach - mib_vor)) MiB added (the packages' Installed-Size; $mib_vor MiB before)"
echo "   on disk:   $du_vor MiB before, $du_nach MiB after (of it the checkout and its builds: $du_bau MiB)"

fehler=0
if [ "$ziel" = run ]; then
  # make's own status is 2 when its recipe fails; the program's is in its last word.
  zeile='kwiekreigen: keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.'
  grep -qxF "$zeile" "$ausgabe" || { echo "FAIL: not the program's line \"$zeile\""; fehler=1; }
  [ "$rc" -eq 2 ] && grep -qE '\[Makefile:[0-9]+: run\] Error 1$' "$ausgabe" ||
    { echo "FAIL: make run did not end with the program's status 1 (make: $rc)"; fehler=1; }
  prc=0
  als_nutzer $heim/kwiekreigen/build/kwiekreigen >/dev/null 2>&1 || prc=$?
  [ "$prc" -eq 1 ] || { echo "FAIL: the program, started again, ended with $prc, not 1"; fehler=1; }
else
  [ "$rc" -eq 0 ] || { echo "FAIL: make test ended with $rc"; fehler=1; }
fi
[ $fehler -eq 0 ] && echo "frisch: make $ziel in a fresh Debian $nummer ($release) root, as $nutzer, as expected"
exit $fehler
