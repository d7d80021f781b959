#!/usr/bin/env bash
# `make package` builds a Debian package of the installed layout: the program in /usr/bin,
# the data under /usr/share/kestrune2, the desktop entry, icons, metainfo and licences, and
# the packages of the libraries the program links as its dependencies.
set -u
. "$(dirname "$0")/lib.bash"

(cd "$build" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) \
  || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$scratch"/package/kestrune2_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package"

[ "$(dpkg-deb -f "$deb" Package)" = kestrune2 ] || fail "wrong package name"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libvorbisfile3 libcurl libpng16-16; do
  grep -q "$lib" <<<"$depends" || fail "$lib missing from Depends: $depends"
done

dpkg-deb -c "$deb" | awk '{print $NF}' >"$scratch/files.txt"
app=io.kestrune.Kestrune2
for f in ./usr/bin/kestrune2 ./usr/share/kestrune2/data/kestrune_02.dat \
         ./usr/share/kestrune2/data/jiki.bmp ./usr/share/applications/$app.desktop \
         ./usr/share/metainfo/$app.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/$app.png \
         ./usr/share/doc/kestrune2/LICENSE ./usr/share/doc/kestrune2/copyright.unifont; do
  grep -qxF "$f" "$scratch/files.txt" || fail "not in the package: $f"
done
grep -q '/save/' "$scratch/files.txt" && fail "the package carries save files"
outside=$(grep -v -e '^\./$' -e '^\./usr/' "$scratch/files.txt")
[ -z "$outside" ] || fail "files outside /usr: $outside"
echo ok
