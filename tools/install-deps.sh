#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the screenshots need,
# and the browser tests' npm packages as their lock file pins them.
# Silent when everything is there; uses sudo only when not root. Waits for a
# package lock that another apt or dpkg holds instead of failing at once.
set -euo pipefail

pakete=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core fontconfig
  xvfb xdotool x11-utils imagemagick openbox
  clang libclang-rt-14-dev
  qt6-wayland weston
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 openbox libglib2.0-bin
  desktop-file-utils appstream dpkg-dev file
  g++-aarch64-linux-gnu qemu-user googletest
  emscripten nodejs chromium python3-fonttools
)

# The browser tests' packages, pinned by web/package-lock.json; npm ci again
# whenever the lock file is newer than what it installed.
npm_pakete() {
  local web
  web="$(cd "$(dirname "$0")/.." && pwd)/web"
  [ -f "$web/package-lock.json" ] || return 0
  if [ ! -f "$web/node_modules/.package-lock.json" ] || [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
    if ! (cd "$web" && npm ci --no-audit --no-fund --ignore-scripts >/tmp/kwiek-npm.log 2>&1); then
      echo "error: npm ci failed in web/ (see /tmp/kwiek-npm.log)" >&2
      tail -n 20 /tmp/kwiek-npm.log >&2
      exit 1
    fi
  fi
}

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    fehlend+=("$p")
  fi
done
if [ ${#fehlend[@]} -eq 0 ]; then
  npm_pakete
  exit 0
fi

echo "installing: ${fehlend[*]}"
als_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "error: not root and no sudo; install these packages by hand: ${fehlend[*]}" >&2
    exit 1
  fi
  als_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
warten=(-o DPkg::Lock::Timeout=900)
if ! "${als_root[@]}" apt-get "${warten[@]}" update -qq; then
  echo "error: apt-get update failed" >&2
  exit 1
fi
if ! "${als_root[@]}" apt-get "${warten[@]}" install -y -qq --no-install-recommends "${fehlend[@]}" >/tmp/kwiek-apt.log 2>&1; then
  echo "error: could not install: ${fehlend[*]} (see /tmp/kwiek-apt.log)" >&2
  tail -n 20 /tmp/kwiek-apt.log >&2
  exit 1
fi
npm_pakete
