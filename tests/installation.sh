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
         share/man/man6/kwiekreigen.6.gz share/doc/kwiekreigen/copyright share/doc/kwiekreigen/changelog.gz \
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
# One issue is the validator's age, not the file's: before AppStream 1.0 the element
# <developer> (which 1.0 asks for in place of <developer_name>) is an unknown tag.
bericht=$(appstreamcli validate --pedantic --no-net --format=yaml "$root/share/metainfo/$id.metainfo.xml" 2>&1) ||
  falsch "metadata invalid: $bericht"
fassung=$(appstreamcli --version | awk '/AppStream version:/ { print $3 }')
uebrig=$(awk '/^ *- tag:/ { if (t != "") print t, s, h; t = $3; s = h = "" }
              /^ *severity:/ { s = $2 } /^ *hint:/ { h = $2 }
              END { if (t != "") print t, s, h }' <<<"$bericht")
if dpkg --compare-versions "$fassung" lt 1.0; then
  uebrig=$(grep -vx 'unknown-tag info developer' <<<"$uebrig" || true)
fi
[ -z "$uebrig" ] || falsch "appstreamcli $fassung reports: $uebrig ($bericht)"

# The hardening flags of Debian's packages: position-independent, full RELRO (read-only
# after the loader's work, and every symbol bound at once), the stack protector and the
# fortified functions of the C library; and control-flow protection's landing pads on x86-64.
# Every optimised build but the sanitizers' carries them (cmake/haerten.cmake says which).
programm=$root/bin/kwiekreigen
readelf -h "$programm" | grep -q 'Type:.*DYN' || falsch "the program is not position-independent"
if grep -qx 'KWIEK_HAERTUNG_GEWOLLT:INTERNAL=ON' "$build/CMakeCache.txt"; then
  readelf -lW "$programm" | grep -q GNU_RELRO || falsch "the program has no RELRO segment"
  readelf -d "$programm" | grep -qE 'BIND_NOW|FLAGS_1.* NOW' || falsch "the program is not bound at once (no BIND_NOW)"
  symbole=$(nm -D "$programm")
  grep -q ' U __stack_chk_fail' <<<"$symbole" || falsch "the program has no stack protector"
  grep -qE ' U __[a-z]+_chk(@|$)' <<<"$symbole" || falsch "the program uses no fortified function (_FORTIFY_SOURCE)"
  if [ "$(uname -m)" = x86_64 ]; then
    # Our own code, not the C library's start-up files (which have the pads in any case):
    # main's first instruction.
    [ "$(objdump -d --no-show-raw-insn --disassemble=main "$programm" | awk '/<main>:/ { getline; print $2; exit }')" = endbr64 ] ||
      falsch "the program has no control-flow protection (no endbr64)"
  fi
elif ! grep -qx 'KWIEK_HAERTUNG_GEWOLLT:INTERNAL=OFF' "$build/CMakeCache.txt"; then
  falsch "the build tree does not say whether it is hardened (KWIEK_HAERTUNG_GEWOLLT)"
fi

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
            "Maintainer: Kwiekreigen developers <kwiekreigen@users.noreply.invalid>"; do
  grep -qx "$feld" <<<"$info" || falsch "package lacks '$feld'"
done
depends=$(dpkg-deb -f "$deb" Depends)
# Debian 13 renamed some libraries for its 64-bit time (libqt6core6t64): either name.
for lib in libc6 libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6; do
  [[ $depends =~ (^|, )"$lib"(t64)?( |,|$) ]] || falsch "Depends lacks $lib: $depends"
done
inhalt=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/kwiekreigen ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/man/man6/kwiekreigen.6.gz \
         ./usr/share/doc/kwiekreigen/copyright ./usr/share/doc/kwiekreigen/changelog.gz; do
  grep -qx "$f" <<<"$inhalt" || falsch "package lacks $f"
done
# Its changelog is Debian's kind, and its newest entry is this version.
zcat "$root/share/doc/kwiekreigen/changelog.gz" >"$arbeit/changelog"
[ "$(dpkg-parsechangelog -l "$arbeit/changelog" -S Version 2>&1)" = 6.0 ] ||
  falsch "the changelog's newest entry is not version 6.0: $(dpkg-parsechangelog -l "$arbeit/changelog" 2>&1 | head -n 3)"

# Debian's own checker: not one error or warning (its notes, I:, may stay). It runs as
# whoever runs the tests, root on CI, which it only remarks on.
if command -v lintian >/dev/null; then
  rc=0
  lintbericht=$(lintian --fail-on error,warning "$deb" 2>&1) || rc=$?
  funde=$(grep -E '^[EW]: ' <<<"$lintbericht" || true)
  [ "$rc" -eq 0 ] && [ -z "$funde" ] || falsch "lintian (status $rc) reports: $lintbericht"
else
  falsch "lintian is missing (tools/install-deps.sh test)"
fi

if [ $fehler -ne 0 ]; then exit 1; fi
echo "installation: every piece in place, entries valid, the installed program ends cleanly, package complete"
