#!/usr/bin/env bash
# Stage 17, the game's last, can be cleared: the autopilot, kept alive, flies it from the
# battlefield of area 1 over the carrier and the flagship to the flagship's master, and
# brings it down, within the frame bound.
set -u
. "$(dirname "$0")/lib.bash"

# The flight takes about 13,000 frames (three and a half minutes of play, the boss's fight
# alone about 4,000), and the carrier's escorts may hold area 2 up to 2,400 frames more;
# the bound leaves about a third more than both.
bound=22000
out=$("$build/tools/autoplay" --stage 17 --invulnerable --max-frames "$bound")
code=$?
echo "$out"
[ "$code" -eq 0 ] || fail "autoplay exit code $code"
for area in 1 2 3 4; do
  grep -q "^area $area at frame" <<<"$out" || fail "area $area never reached"
done
grep -q "^boss 1130 from frame .*(destroyed)" <<<"$out" || fail "boss 1130 never brought down"
grep -q "^clear at frame" <<<"$out" || fail "no clear"
