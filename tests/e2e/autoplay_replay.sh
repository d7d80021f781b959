#!/usr/bin/env bash
# A flight of the autopilot is a replay like any other: the slot file autoplay writes with
# --replay-out, loaded through the title's replay menu, plays the same game — the play field
# of the playback is the autopilot's picture for picture.
set -u
. "$(dirname "$0")/lib.bash"

prog="$scratch/prog"
make_warm_program_folder "$prog"

"$build/tools/autoplay" --stage 0 --max-frames 2600 --replay-out "$prog/save/replay_01.dat" \
  --shot-at 300,1000,2500 --out "$scratch/flight" >/dev/null
[ -f "$prog/save/replay_01.dat" ] || fail "no replay file"

# A warm start opens the title on frame 211: down to REPLAY and decide, then slot 1 in the
# load menu; the playback's first stage frame follows the 180-frame stage banner.
load=226
playback=$((load + 10 + 180))
cat > "$scratch/input.txt" <<SCRIPT
220 0x1
225 0x10
$((load + 4)) 0x1
$((load + 9)) 0x10
SCRIPT
at() { echo $((playback - 1 + $1)); }
timeout 120 "$prog/kestrune2" --headless --unpaced --frames "$(at 2501)" \
  --input "$scratch/input.txt" --shot-at "$(at 300),$(at 1000),$(at 2500)" \
  --out "$scratch/playback" 2>"$scratch/err.txt" || { cat "$scratch/err.txt" >&2; fail "exit code $?"; }
python3 "$(dirname "$0")/same_play_fields.py" --distinct "$scratch/flight" 300 1000 2500 -- \
  "$scratch/playback" "$(at 300)" "$(at 1000)" "$(at 2500)" \
  || fail "the playback differs from the flight"
echo ok
