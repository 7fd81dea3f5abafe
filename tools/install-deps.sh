#!/usr/bin/env bash
# Installs the Debian packages of the groups named, and for the browser tests
# the npm packages their lock file pins:
#   install-deps.sh run          build and run the desktop program (make run)
#   install-deps.sh web          build the browser edition's page (make web)
#   install-deps.sh test         the desktop program's tests: test libraries, Xvfb,
#                                weston, the accessibility bus, clang for the fuzzer
#   install-deps.sh webtest      the page's tests in Chromium, Firefox and WebKitGTK
#   install-deps.sh cross        the aarch64 cross build under qemu-user
#   install-deps.sh resources    remaking the committed resources (the page's fonts)
#   install-deps.sh all          every group but resources: all that the tests need (make test)
# Several groups may be named at once. Silent when everything is there; uses sudo
# only when not root; waits for a package lock that another apt or dpkg holds.
# Shows what it installs and apt's progress; apt's whole output goes to a log.
# Tested on Debian 12 (bookworm) and 13 (trixie); the names below are the same on both.
set -euo pipefail

# The release, from /etc/os-release: the one place where a package name may depend on it.
# Every name of the groups exists under the same name on both tested releases (a default
# package such as libclang-rt-dev, not a versioned one), so neither adds anything today;
# a name that must differ goes into its release's line here, and nowhere else.
getestet="bookworm (Debian 12), trixie (Debian 13)"
release=unknown
if [ -r /etc/os-release ]; then
  release=$(. /etc/os-release && echo "${VERSION_CODENAME:-${ID:-unknown}${VERSION_ID:+ $VERSION_ID}}")
fi
declare -A je_release
case $release in
  bookworm) ;; # e.g. je_release[test]="a-bookworm-only-name"
  trixie) ;;
  *)
    # Not stopped: a later Debian or one built on it most likely has the same default
    # names, and apt itself names any package it cannot find. Only the warning says
    # that this set-up has not been tried there.
    echo "warning: this is '$release' (from /etc/os-release); the package names are tested on $getestet only" >&2
    ;;
esac

declare -A gruppe
gruppe[run]="g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-wayland
  fonts-liberation2 fonts-dejavu-core fontconfig"
gruppe[test]="libgtest-dev libgmock-dev libbenchmark-dev googletest
  xvfb xdotool x11-utils imagemagick openbox weston
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 libglib2.0-bin
  desktop-file-utils appstream dpkg-dev file
  clang libclang-rt-dev lintian"
gruppe[web]="emscripten python3 imagemagick googletest"
gruppe[webtest]="nodejs chromium firefox-esr webkit2gtk-driver xvfb locales"
gruppe[cross]="g++-aarch64-linux-gnu qemu-user"
gruppe[resources]="python3-fonttools fonts-liberation2"
reihenfolge=(run test web webtest cross resources)
for g in "${!je_release[@]}"; do gruppe[$g]+=" ${je_release[$g]}"; done
alle=(run test web webtest cross)

wurzel="$(cd "$(dirname "$0")/.." && pwd)"
log=${KWIEK_APT_LOG:-/tmp/kwiek-apt.log}
npm_log=${KWIEK_NPM_LOG:-/tmp/kwiek-npm.log}

gewaehlt=()
[ $# -gt 0 ] || set -- all
for g in "$@"; do
  if [ "$g" = all ]; then
    gewaehlt+=("${alle[@]}")
  elif [ -n "${gruppe[$g]+x}" ]; then
    gewaehlt+=("$g")
  else
    echo "error: no package group '$g' (groups: ${reihenfolge[*]} all)" >&2
    exit 2
  fi
done
hat() { local g; for g in "${gewaehlt[@]}"; do [ "$g" = "$1" ] && return 0; done; return 1; }

installiert() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

# What is missing, group by group, each package once.
fehlend=()
declare -A gesehen
zeilen=()
for g in "${reihenfolge[@]}"; do
  hat "$g" || continue
  fehlt=()
  for p in ${gruppe[$g]}; do
    [ -z "${gesehen[$p]+x}" ] || continue
    gesehen[$p]=1
    installiert "$p" || fehlt+=("$p")
  done
  # Debian's npm conflicts with a nodejs that brings its own npm (as nodesource's does).
  if [ "$g" = webtest ] && [ -z "${gesehen[npm]+x}" ] && ! command -v npm >/dev/null 2>&1; then
    gesehen[npm]=1
    fehlt+=(npm)
  fi
  if [ ${#fehlt[@]} -gt 0 ]; then
    zeilen+=("  $g: ${fehlt[*]}")
    fehlend+=("${fehlt[@]}")
  fi
done

# The browser tests' packages, pinned by web/package-lock.json; npm ci again
# whenever the lock file is newer than what it installed.
npm_pakete() {
  local web=$wurzel/web
  [ -f "$web/package-lock.json" ] || return 0
  if [ ! -f "$web/node_modules/.package-lock.json" ] || [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
    echo "npm ci in web/ (log: $npm_log)"
    if ! (cd "$web" && npm ci --no-audit --no-fund --ignore-scripts >"$npm_log" 2>&1); then
      echo "error: npm ci failed in web/ (see $npm_log)" >&2
      tail -n 20 "$npm_log" >&2
      exit 1
    fi
  fi
}

if [ ${#fehlend[@]} -eq 0 ]; then
  if hat webtest; then npm_pakete; fi
  exit 0
fi

echo "installing ${#fehlend[@]} packages (and what they depend on) for $release, log: $log"
printf '%s\n' "${zeilen[@]}"
als_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "error: not root and no sudo; install these packages by hand: ${fehlend[*]}" >&2
    exit 1
  fi
  als_root=(sudo)
fi
warten=(-o DPkg::Lock::Timeout=900)
: >"$log"

# apt-get as root, its output appended to the log and its machine-readable progress on
# fd 3, which goes to our stdout. The redirections are made by a shell under sudo,
# since sudo closes every descriptor above 2 and resets the environment.
apt_als_root() {
  "${als_root[@]}" bash -c 'log=$1; shift; exec 3>&1 >>"$log" 2>&1
    export DEBIAN_FRONTEND=noninteractive; exec apt-get -o APT::Status-Fd=3 "$@"' _ "$log" "$@"
}

# apt's progress: a line whenever a phase passes another twentieth.
fortschritt() {
  awk -F: '
    $1 == "dlstatus" || $1 == "pmstatus" {
      phase = ($1 == "dlstatus") ? "downloading" : "installing"
      stufe = int($3 / 5)
      if (phase != alt || stufe != altz) {
        printf "  %s %3d%%  %s\n", phase, int($3), $4
        fflush()
        alt = phase; altz = stufe
      }
    }'
}

echo "  apt-get update"
if ! apt_als_root "${warten[@]}" update >/dev/null; then
  echo "error: apt-get update failed (see $log)" >&2
  tail -n 20 "$log" >&2
  exit 1
fi
start=$SECONDS
if ! apt_als_root "${warten[@]}" install -y --no-install-recommends "${fehlend[@]}" | fortschritt; then
  echo "error: could not install: ${fehlend[*]} (see $log)" >&2
  tail -n 20 "$log" >&2
  exit 1
fi
echo "  installed in $((SECONDS - start)) s"
if hat webtest; then npm_pakete; fi
