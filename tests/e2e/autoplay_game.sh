#!/usr/bin/env bash
# The whole game can be finished: the autopilot, kept alive, flies a game started at stage 0
# through the game flow — stages 0, 1, 16 and 17 one after the other, each stage's bonus
# paid and the next one set up as the stage result does — to the all-clear and the final
# result table, with a row for each of the four stages.
set -u
. "$(dirname "$0")/lib.bash"

# The game takes about 108,000 frames (half an hour of play); the bound leaves about a third more.
bound=145000
out=$("$build/tools/autoplay" --game --invulnerable --max-frames "$bound")
code=$?
echo "$out"
[ "$code" -eq 0 ] || fail "autoplay exit code $code"
for stage in 0 1 16 17; do
  grep -q "^stage $stage cleared at frame" <<<"$out" || fail "stage $stage not cleared"
done
grep -q "^all clear at frame" <<<"$out" || fail "no all-clear"
rows=$(grep -c "^result row [0-3]: stage \(0\|1\|16\|17\), score [1-9]" <<<"$out")
[ "$rows" -eq 4 ] || fail "the final table has $rows stage rows with a score, not 4"
