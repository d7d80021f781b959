#!/usr/bin/env bash
# Stage 16 can be cleared: the autopilot, kept alive, flies it down the ice shaft, through
# the hive and the forge to the boss 1070 and the stage's end, within the frame bound.
set -u
. "$(dirname "$0")/lib.bash"

# The flight takes about 14,000 frames; the shaft walks slowly while a wave is about, so an
# autopilot slow with the fliers adds thousands more: the bound is generous.
bound=30000
out=$("$build/tools/autoplay" --stage 16 --invulnerable --max-frames "$bound")
code=$?
echo "$out"
[ "$code" -eq 0 ] || fail "autoplay exit code $code"
for area in 1 2 3 4; do
  grep -q "^area $area at frame" <<<"$out" || fail "area $area never reached"
done
grep -q "^boss 1070 from frame .*(destroyed)" <<<"$out" || fail "boss 1070 never destroyed"
grep -q "^clear at frame" <<<"$out" || fail "no clear"
