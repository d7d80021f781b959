#!/usr/bin/env bash
# The whole loop through the real program, as a player's very first session: title → START
# → stage select → stage 0 (fly, fire, give up with O) → final result → ranking (the ranking
# file is made) and name entry → the replay saved into slot 1 → "Continue?" No → title →
# REPLAY → slot 1 played back (the play field frame for frame as it was played, until a
# direction stops it) → title → EXIT. Exit code, save files and pictures are checked.
set -u
. "$(dirname "$0")/lib.bash"

prog="$scratch/prog"
make_program_folder "$prog"
game="$prog/kestrune2"

# A first start: "configuration file missing" for 240 frames, the splash for 180, so the
# title opens on frame 421. Every screen after it opens on the frame after the last one
# closed and starts latched, so each press below comes after a frame with nothing held.
t=421
f() { echo $((t + $1)); }
stage=$(f 200)       # the stage's first frame: after the select and the 180-frame banner
giveUp=$(f 379)      # stage frame 180
total=$((giveUp + 1))
names=$((total + 15 + 180))  # after the final result and "ranking file missing"
save=$((names + 10))
cont=$((save + 10))
title2=$((cont + 10))
load=$((title2 + 15))
playback=$((load + 10 + 180))  # the playback's first stage frame
stop=$((playback + 190))
title3=$((stop + 1))

cat > "$scratch/input.txt" <<SCRIPT
$(f 9) 0x10                  # title: START
$(f 19) 0x10                 # stage select: stage 0, area 1
$stage-$((stage + 79)) 0x14  # right, firing
$((stage + 80))-$((stage + 139)) 0x1A  # up and left, firing
$((stage + 140))-$((stage + 178)) 0x11  # down, firing
$giveUp 0 24                 # O: give up
$((total + 14)) 0x10         # the final result closes
$((names + 9)) 0x10          # name entry: the cursor starts on END
$((save + 4)) 0x1            # replay save: down to slot 1 ...
$((save + 9)) 0x10           # ... and save
$((cont + 4)) 0x1            # "Continue?": down to No ...
$((cont + 9)) 0x10           # ... and decide
$((title2 + 9)) 0x1          # title: down to REPLAY ...
$((title2 + 14)) 0x10        # ... and decide
$((load + 4)) 0x1            # replay load: down to slot 1 ...
$((load + 9)) 0x10           # ... and load
$stop 0x1                    # a direction stops the playback
$((title3 + 9)) 0x8          # title: up to EXIT ...
$((title3 + 14)) 0x10        # ... and decide
SCRIPT

# Live stage frames and the same frames of the playback.
live="$((stage + 29)) $((stage + 79)) $((stage + 139)) $((stage + 178)) $giveUp"
played=""
for l in $live; do played="$played $((l - stage + playback))"; done
screens="$(f 5) $(f 15) $((stage - 20)) $((total + 13)) $((names + 5)) $((save + 5)) \
$((cont + 5)) $((load + 5)) $((title3 + 5))"
after=$((title3 + 20))
list=$(echo $screens $live $played $after | tr ' ' ',')
timeout 300 "$game" --headless --unpaced --frames 5000 --input "$scratch/input.txt" \
  --shot-at "$list" --out "$scratch/out" 2>"$scratch/err.txt"
code=$?
[ $code -eq 0 ] || { cat "$scratch/err.txt" >&2; fail "exit code $code"; }

pic() { printf '%s/out/frame_%06d.png' "$scratch" "$1"; }
for n in $screens $live $played; do [ -f "$(pic $n)" ] || fail "no picture of frame $n"; done
# EXIT ended the program there, long before the frame limit.
[ -f "$(pic $after)" ] && fail "the program ran on after EXIT"

# Every screen of the loop shows something of its own.
set -- $screens
while [ $# -gt 1 ]; do
  cmp -s "$(pic $1)" "$(pic $2)" && fail "frames $1 and $2 show the same picture"
  shift
done
cmp -s "$(pic $(f 5))" "$(pic $((title3 + 5)))" || fail "the title did not come back as it was"

# The playback flies the recorded game: the play field (left 480 x 480) of each live frame
# and of the same frame of the playback are the same picture. The side panel may differ: its
# icons blink with a phase that runs on across stages.
python3 "$(dirname "$0")/same_play_fields.py" --distinct "$scratch/out" $live -- \
  "$scratch/out" $played || fail "the playback differs from the game"

# What the session left in save/.
s="$prog/save"
int_at() { od -An -t d4 -j "$2" -N 4 "$1" | tr -d ' '; }
[ "$(cat "$s/name.dat")" = TEST ] || fail "name.dat holds '$(cat "$s/name.dat")'"
[ "$(stat -c %s "$s/replay_01.dat")" = 216060 ] || fail "replay_01.dat has the wrong size"
[ "$(head -c 4 "$s/replay_01.dat")" = TEST ] || fail "replay_01.dat lacks the player's name"
[ "$(int_at "$s/replay_01.dat" 36)/$(int_at "$s/replay_01.dat" 40)" = 0/1 ] \
  || fail "replay_01.dat does not start at stage 0, area 1"
for n in 2 3 4 5 6 7 8; do
  [ "$(head -c 7 "$s/replay_0$n.dat")" = NANASHI ] || fail "slot $n is not the empty slot"
done
[ "$(stat -c %s "$s/rank_list.dat")" -gt 1282048 ] || fail "rank_list.dat is short"
# A score of 0 enters at the last place, below the empty ones it ties with.
last=$((255 * 5008))
[ "$(head -c $((last + 228 + 4)) "$s/rank_list.dat" | tail -c 4)" = TEST ] \
  || fail "the ranking's last place is not TEST"
[ "$(int_at "$s/rank_list.dat" $((last + 68)))" = 60 ] || fail "the ranking's fps is not 60"
[ "$(int_at "$s/config.dat" 284)" = 1 ] || fail "playCount is not 1"
[ "$(int_at "$s/config.dat" 292)" -ge 180 ] || fail "playFrames did not count the stage"
echo ok
