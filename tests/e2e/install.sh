#!/usr/bin/env bash
# The game installed the way a packager installs it (a prefix under DESTDIR) runs from its
# new place, outside the build folder: it finds its data through its prefix, reaches the
# title, keeps its saves in the player's data folder and writes nothing under the prefix.
# The desktop entry and the metainfo pass their validators, and the uninstall leaves no file
# behind.
set -u
. "$(dirname "$0")/lib.bash"

dest="$scratch/dest"
prefix=/opt/kestrune2-test
root="$dest$prefix"
app=io.kestrune.Kestrune2

# cmake --install writes its manifest into the build folder; keep a player's own one.
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp "$manifest" "$scratch/manifest.player"
DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 \
  || { cat "$scratch/install.log" >&2; fail "install failed"; }
mv "$manifest" "$scratch/install_manifest.txt"
[ -f "$scratch/manifest.player" ] && mv "$scratch/manifest.player" "$manifest"

for f in bin/kestrune2 share/kestrune2/data/kestrune_02.dat share/kestrune2/data/jiki.bmp \
         share/kestrune2/sound share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
         share/icons/hicolor/16x16/apps/$app.png share/icons/hicolor/256x256/apps/$app.png \
         share/doc/kestrune2/LICENSE share/doc/kestrune2/copyright.unifont; do
  [ -e "$root/$f" ] || fail "not installed: $f"
done
[ -e "$root/share/kestrune2/save" ] && fail "a save folder was installed"
desktop-file-validate "$root/share/applications/$app.desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net --pedantic "$root/share/metainfo/$app.metainfo.xml" \
  >"$scratch/appstream.log" 2>&1 || { cat "$scratch/appstream.log" >&2; fail "metainfo invalid"; }

# A first start from elsewhere, with a home of its own.
(cd "$root" && find . | sort) >"$scratch/before.txt"
export XDG_DATA_HOME="$scratch/xdg" HOME="$scratch/home"
mkdir -p "$HOME"
(cd "$scratch" && timeout 120 "$root/bin/kestrune2" --headless --unpaced --frames 400 \
  --shot-at 300 --out "$scratch/installed" 2>"$scratch/err.txt") \
  || { cat "$scratch/err.txt" >&2; fail "the installed game failed: exit code $?"; }
[ -f "$XDG_DATA_HOME/kestrune2/save/config.dat" ] || fail "no save in \$XDG_DATA_HOME/kestrune2/save"
(cd "$root" && find . | sort) >"$scratch/after.txt"
diff "$scratch/before.txt" "$scratch/after.txt" >&2 || fail "the game wrote under its prefix"

# The title it reached is the build folder's own title.
prog="$scratch/prog"
make_program_folder "$prog"
(cd "$scratch" && timeout 120 "$prog/kestrune2" --headless --unpaced --frames 400 \
  --shot-at 300 --out "$scratch/built" >/dev/null 2>&1) || fail "the build folder's game failed"
cmp -s "$scratch/installed/frame_000300.png" "$scratch/built/frame_000300.png" \
  || fail "the installed game shows another picture at frame 300"

DESTDIR="$dest" "$source_dir/scripts/uninstall" "$scratch/install_manifest.txt" || fail "uninstall failed"
left=$(find "$dest" -type f)
[ -z "$left" ] || fail "left behind: $left"
[ -e "$root/share/kestrune2" ] && fail "share/kestrune2 left behind"
echo ok
