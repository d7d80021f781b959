#!/usr/bin/env bash
# Stage 0 can be cleared: the autopilot, kept alive, flies it from the opening lift through
# its five areas, the mid-boss and the last boss to the stage's end, within the frame bound.
set -u
. "$(dirname "$0")/lib.bash"

# The flight takes about 34,000 frames (nine and a half minutes of play); the bound leaves
# about a third more for changes of pace.
bound=45000
out=$("$build/tools/autoplay" --stage 0 --invulnerable --max-frames "$bound")
code=$?
echo "$out"
[ "$code" -eq 0 ] || fail "autoplay exit code $code"
for area in 1 2 3 4 5; do
  grep -q "^area $area at frame" <<<"$out" || fail "area $area never reached"
done
for boss in 1020 1040 1054; do
  grep -q "^boss $boss from frame" <<<"$out" || fail "boss $boss never fought"
done
grep -q "^boss 1054 from frame .*(destroyed)" <<<"$out" || fail "the core was not destroyed"
grep -q "^clear at frame" <<<"$out" || fail "no clear"
