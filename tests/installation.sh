#!/usr/bin/env bash
# The program as it installs: into a staging tree, every piece in its place,
# the menu entry and the metadata valid, the installed program started from
# there on the offscreen platform and ended by SIGTERM; then the Debian package.
#   installation.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
id=de.kwiekreigen.kwiekreigen
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0
falsch() { echo "FAIL: $*"; fehler=1; }

DESTDIR="$arbeit/stage" cmake --install "$build" --prefix /usr >/dev/null
root=$arbeit/stage/usr
for f in bin/kwiekreigen share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/man/man6/kwiekreigen.6.gz share/doc/kwiekreigen/copyright \
         share/icons/hicolor/{32x32,48x48,64x64,128x128,256x256}/apps/$id.png; do
  [ -f "$root/$f" ] || falsch "not installed: $f"
done
[ -x "$root/bin/kwiekreigen" ] || falsch "the program is not executable"
# Nothing else of the build tree is needed at run time.
if readelf -d "$root/bin/kwiekreigen" | grep -qE 'RPATH|RUNPATH'; then falsch "the program keeps a search path"; fi
for n in 32 48 64 128 256; do
  groesse=$(file -b "$root/share/icons/hicolor/${n}x${n}/apps/$id.png")
  [[ $groesse == *"$n x $n"* ]] || falsch "icon ${n}x${n} is $groesse"
done
zcat "$root/share/man/man6/kwiekreigen.6.gz" | grep -q '^\.TH KWIEKREIGEN 6' || falsch "manual page not in section 6"

bericht=$(desktop-file-validate "$root/share/applications/$id.desktop" 2>&1) || falsch "desktop entry invalid"
[ -z "$bericht" ] || falsch "desktop-file-validate reports: $bericht"
grep -qx "Exec=kwiekreigen" "$root/share/applications/$id.desktop" || falsch "Exec is not the installed program"
# Not one issue, pedantic ones included. The YAML report's keys and tags are the same in
# every locale (its text report is translated, and marks success with a sign only in UTF-8).
bericht=$(appstreamcli validate --pedantic --no-net --format=yaml "$root/share/metainfo/$id.metainfo.xml" 2>&1) ||
  falsch "metadata invalid: $bericht"
if grep -qE '^ *(- )?severity:' <<<"$bericht"; then falsch "appstreamcli reports: $bericht"; fi

# Started from its installed place, it runs until the desktop asks it to end.
mkdir -m 700 "$arbeit/laufzeit"
XDG_RUNTIME_DIR="$arbeit/laufzeit" QT_QPA_PLATFORM=offscreen "$root/bin/kwiekreigen" >"$arbeit/aus" 2>"$arbeit/err" &
pid=$!
sleep 1
kill -0 $pid 2>/dev/null || falsch "the installed program did not keep running"
kill -TERM $pid
rc=0
wait $pid || rc=$?
[ $rc -eq 0 ] || falsch "the program ended with $rc on SIGTERM"
[ ! -s "$arbeit/err" ] || falsch "the program wrote: $(cat "$arbeit/err")"

# The Debian package: its fields and its files.
(cd "$arbeit" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$arbeit/paket" >"$arbeit/cpack.log" 2>&1) ||
  { cat "$arbeit/cpack.log"; exit 1; }
deb=$(ls "$arbeit"/paket/kwiekreigen_6.0_*.deb)
info=$(dpkg-deb -f "$deb")
for feld in "Package: kwiekreigen" "Version: 6.0" "Architecture: $(dpkg --print-architecture)" "Section: science" \
            "Maintainer: The Kwiekreigen developers"; do
  grep -qx "$feld" <<<"$info" || falsch "package lacks '$feld'"
done
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6; do
  [[ $depends == *"$lib "* || $depends == *"$lib," ]] || falsch "Depends lacks $lib: $depends"
done
inhalt=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/kwiekreigen ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/man/man6/kwiekreigen.6.gz \
         ./usr/share/doc/kwiekreigen/copyright; do
  grep -qx "$f" <<<"$inhalt" || falsch "package lacks $f"
done

if [ $fehler -ne 0 ]; then exit 1; fi
echo "installation: every piece in place, entries valid, the installed program ends cleanly, package complete"
