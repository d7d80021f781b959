#!/usr/bin/env bash
# Stage 1 can be cleared: the autopilot, kept alive, flies it from the risers of area 1
# through its seven areas and four bosses to the stage's end, within the frame bound.
set -u
. "$(dirname "$0")/lib.bash"

# The flight takes about 44,000 frames (twelve minutes of play, the rear body of the last
# boss leaving after its sixth pass); the bound leaves about a third more.
bound=58000
out=$("$build/tools/autoplay" --stage 1 --invulnerable --max-frames "$bound")
code=$?
echo "$out"
[ "$code" -eq 0 ] || fail "autoplay exit code $code"
for area in 1 2 3 4 5 6 7; do
  grep -q "^area $area at frame" <<<"$out" || fail "area $area never reached"
done
for boss in 1080 1090 1100 1110; do
  grep -q "^boss $boss from frame" <<<"$out" || fail "boss $boss never fought"
done
grep -q "^clear at frame" <<<"$out" || fail "no clear"
