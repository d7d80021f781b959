#!/usr/bin/env bash
# The configuration menu through the real program: a volume changed in the menu is in
# save/config.dat (2563 bytes, check value last) after the menu closes; the switch to window
# mode keeps the menu's picture; a damaged file is reported and replaced with fresh values.
set -u
. "$(dirname "$0")/lib.bash"

int_at() {  # file, offset: a 32-bit little-endian int
  od -An -t d4 -j "$2" -N 4 "$1" | tr -d ' '
}

dir="$scratch/game"
make_program_folder "$dir"
# Title from frame 421: down four times to CONFIG, decide. In the menu: down three times
# to window mode (picture at 460), decide (picture at 480), up three times to the effect
# volume, right twice (96 -> 128), HOLD leaves. Back on the title, whose pictures were lost
# with the screen mode and loaded again: frame 510 shows what 432 showed (the same item,
# the same phase of the 16-frame pulse). Then down twice to EXIT, decide.
cat > "$dir/input.txt" <<'SCRIPT'
425 0x1
427 0x1
429 0x1
431 0x1
433 0x10
436 0x1
438 0x1
440 0x1
462 0x10
484 0x8
486 0x8
488 0x8
490 0x4
492 0x4
494 0x20
512 0x1
514 0x1
516 0x10
SCRIPT
"$dir/kestrune2" --headless --unpaced --frames 900 --input "$dir/input.txt" \
    --shot-at 100,432,460,480,510,540 --out "$dir/shots" >/dev/null 2>&1 || fail "exit code $?"
[ ! -e "$dir/shots/frame_000540.png" ] || fail "the exit item was not reached"
cmp -s "$dir/shots/frame_000432.png" "$dir/shots/frame_000510.png" \
  || fail "the title looks different after the configuration menu"
cmp -s "$dir/shots/frame_000460.png" "$dir/shots/frame_000480.png" \
  || fail "the menu looks different after the switch to window mode"

config="$dir/save/config.dat"
[ "$(stat -c %s "$config")" = 2563 ] || fail "config.dat is $(stat -c %s "$config") bytes"
[ "$(int_at "$config" 280)" = 128 ] || fail "effect volume $(int_at "$config" 280) in the file"
[ "$(tail -c 3 "$config")" = 260 ] || fail "check value $(tail -c 3 "$config"), not 260"

# The stored check value off by one: damage messages, then fresh values in the file.
head -c 2560 "$config" > "$config.new" && printf 261 >> "$config.new" && mv "$config.new" "$config"
"$dir/kestrune2" --headless --unpaced --frames 300 --shot-at 100 --out "$dir/damaged" \
    >/dev/null 2>&1 || fail "damaged: exit code $?"
cmp -s "$dir/shots/frame_000100.png" "$dir/damaged/frame_000100.png" \
  && fail "the damaged file showed the missing-file message"
[ "$(stat -c %s "$config")" = 2563 ] || fail "damaged: not rewritten whole"
[ "$(int_at "$config" 280)" = 96 ] || fail "damaged: effect volume not fresh"
[ "$(tail -c 3 "$config")" = 228 ] || fail "damaged: check value not 228"
echo ok
