#!/usr/bin/env bash
# The test range through the real program: SHOT on the placeholder title starts it; the ship
# flies and fires, the game pauses and goes on, a screenshot is saved, O gives up and the
# placeholder comes back. Pictures are taken along the way and must all exist and differ.
set -u
. "$(dirname "$0")/lib.bash"

prog="$scratch/prog"
make_program_folder "$prog"
game="$prog/kestrune2"

# Frames 1..180 are the splash; the placeholder title starts at 181. The stage's first frame
# is the one in which SHOT is seen (200).
cat > "$scratch/input.txt" <<'SCRIPT'
200-203 0x10          # SHOT: into the test range
204-330 0x14          # right, firing
331-520 0x12          # left, firing
521-600 0x18          # up, firing
601-700 0x11          # down, firing
701-703 0x10 28       # Enter: pause
704-760 0x10
761 0x10 28           # Enter again: on
762-900 0x10
850 0x810             # button 8: a screenshot of the field
901 0 24              # O: give up
SCRIPT

shots=260,400,560,720,800,880,930
"$game" --headless --unpaced --frames 940 --input "$scratch/input.txt" \
  --shot-at 190,$shots --out "$scratch/out" || fail "exit code $?"

for f in 190 ${shots//,/ }; do
  [ -f "$scratch/out/$(printf 'frame_%06d.png' $f)" ] || fail "no picture of frame $f"
done
pic() { printf '%s/out/frame_%06d.png' "$scratch" "$1"; }
for a in 190 260 400 560 720 880; do
  for b in 260 400 560 720 880; do
    [ "$a" -lt "$b" ] || continue
    cmp -s "$(pic $a)" "$(pic $b)" && fail "frames $a and $b show the same picture"
  done
done
cmp -s "$(pic 720)" "$(pic 800)" && fail "the pause shows nothing of the game"
# Back on the placeholder after giving up: the field is empty again.
cmp -s "$(pic 880)" "$(pic 930)" && fail "the placeholder did not come back"

n=$(ls "$prog/save" | grep -cE '^[0-9]{14}\.bmp$')
[ "$n" = 1 ] || fail "expected one screenshot in save/, found $n"
size=$(stat -c %s "$prog/save/"*[0-9].bmp)
[ "$size" -ge $((480 * 480 * 3)) ] || fail "the screenshot is too small ($size bytes)"
echo ok
