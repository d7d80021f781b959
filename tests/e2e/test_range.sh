#!/usr/bin/env bash
# The test range through the real program: from the title, SHOT and then (in the stage
# select, debug mode) T start it; the ship flies and fires, the game pauses and goes on, a
# screenshot is saved, O gives up and the title comes back. Pictures are taken along the way
# and must all exist and differ.
set -u
. "$(dirname "$0")/lib.bash"

prog="$scratch/prog"
make_program_folder "$prog"
game="$prog/kestrune2"

# A first run leaves the configuration and the key files behind, so the second starts the
# way a player's every later start does: 30 frames of "loaded", the splash (180 frames),
# then the title from frame 211. Everything below counts from there.
"$game" --headless --unpaced --frames 400 >/dev/null || fail "first start: exit code $?"
rm -f "$prog/save/"*[0-9].bmp
t=211
f() { echo $((t + $1)); }

cat > "$scratch/input.txt" <<SCRIPT
$(f 4) 0 20              # the debug sequence on the title: T R K 7 9 1
$(f 5) 0 19
$(f 6) 0 37
$(f 7) 0 8
$(f 8) 0 10
$(f 9) 0 2
$(f 19)-$(f 22) 0x10     # SHOT: a new game
$(f 23)-$(f 149) 0x14    # right, firing
$(f 23)-$(f 25) 0x14 20  # T on the stage select: the test range
$(f 150)-$(f 339) 0x12   # left, firing
$(f 340)-$(f 419) 0x18   # up, firing
$(f 420)-$(f 519) 0x11   # down, firing
$(f 520)-$(f 522) 0x10 28  # Enter: pause
$(f 523)-$(f 579) 0x10
$(f 580) 0x10 28         # Enter again: on
$(f 581)-$(f 719) 0x10
$(f 669) 0x810           # button 8: a screenshot of the field
$(f 720) 0 24            # O: give up
SCRIPT

title=$(f 9)
shots="$(f 79),$(f 219),$(f 379),$(f 539),$(f 619),$(f 699),$(f 749)"
"$game" --headless --unpaced --frames $(f 760) --input "$scratch/input.txt" \
  --shot-at $title,$shots --out "$scratch/out" >/dev/null || fail "exit code $?"

pic() { printf '%s/out/frame_%06d.png' "$scratch" "$1"; }
for n in $title ${shots//,/ }; do [ -f "$(pic $n)" ] || fail "no picture of frame $n"; done
field=($title $(f 79) $(f 219) $(f 379) $(f 539) $(f 699))
for a in "${field[@]}"; do
  for b in "${field[@]}"; do
    [ "$a" -lt "$b" ] || continue
    cmp -s "$(pic $a)" "$(pic $b)" && fail "frames $a and $b show the same picture"
  done
done
cmp -s "$(pic $(f 539))" "$(pic $(f 619))" && fail "the pause shows nothing of the game"
# Back on the title after giving up: the field is gone.
cmp -s "$(pic $(f 699))" "$(pic $(f 749))" && fail "the title did not come back"

n=$(ls "$prog/save" | grep -cE '^[0-9]{14}\.bmp$')
[ "$n" = 1 ] || fail "expected one screenshot in save/, found $n"
size=$(stat -c %s "$prog/save/"*[0-9].bmp)
[ "$size" -ge $((480 * 480 * 3)) ] || fail "the screenshot is too small ($size bytes)"
echo ok
