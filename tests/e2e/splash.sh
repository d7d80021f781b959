#!/usr/bin/env bash
# The splash through the headless driver: black for 60 frames, the logo slides up for 40
# frames and rests; the same input gives the same pictures pixel for pixel.
set -u
. "$(dirname "$0")/lib.bash"

prog="$scratch/prog"
make_warm_program_folder "$prog"
s=30  # frames before the splash: the configuration's "loaded" notice
f() { echo $((s + $1)); }
frames="$(f 30),$(f 61),$(f 101),$(f 150),$(f 185)"
for run in a b; do
  "$prog/kestrune2" --headless --unpaced --frames $(f 190) --shot-at "$frames" \
      --out "$scratch/$run" >/dev/null || fail "run $run: exit code $?"
done
pic() { printf '%s/%s/frame_%06d.png' "$scratch" "$1" "$(f $2)"; }
for n in 30 61 101 150 185; do
  [ -f "$(pic a $n)" ] || fail "no screenshot of splash frame $n"
  cmp -s "$(pic a $n)" "$(pic b $n)" || fail "splash frame $n differs between two runs"
done
cmp -s "$(pic a 101)" "$(pic a 150)" || fail "the logo is not at rest between frames 101 and 150"
cmp -s "$(pic a 61)" "$(pic a 101)" && fail "the logo did not move"
cmp -s "$(pic a 30)" "$(pic a 101)" && fail "the splash was not drawn"
echo ok
