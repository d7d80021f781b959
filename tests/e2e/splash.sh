#!/usr/bin/env bash
# The splash through the headless driver: black for 60 frames, the logo slides up for 40
# frames and rests from frame 101; the same input gives the same pictures pixel for pixel.
set -u
. "$(dirname "$0")/lib.bash"

game="$build/kestrune2"
"$game" --headless --unpaced --frames 190 --shot-at 30,61,101,150,185 --out "$scratch/a" \
  || fail "first run exit code $?"
"$game" --headless --unpaced --frames 190 --shot-at 30,61,101,150,185 --out "$scratch/b" \
  || fail "second run exit code $?"
for f in 30 61 101 150 185; do
  name=$(printf 'frame_%06d.png' $f)
  [ -f "$scratch/a/$name" ] || fail "no screenshot $name"
  cmp -s "$scratch/a/$name" "$scratch/b/$name" || fail "$name differs between two runs"
done
cmp -s "$scratch/a/frame_000101.png" "$scratch/a/frame_000150.png" \
  || fail "the logo is not at rest between frames 101 and 150"
cmp -s "$scratch/a/frame_000061.png" "$scratch/a/frame_000101.png" \
  && fail "the logo did not move"
cmp -s "$scratch/a/frame_000030.png" "$scratch/a/frame_000101.png" \
  && fail "the splash was not drawn"
echo ok
