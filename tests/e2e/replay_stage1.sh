#!/usr/bin/env bash
# A game of stage 1 plays back from its replay exactly: the autopilot's flight over the
# turning platform of area 3 (its riders, and the walls that end the game), saved as a
# replay file and played with --replay, shows the same play field picture for picture.
set -u
. "$(dirname "$0")/lib.bash"

prog="$scratch/prog"
make_warm_program_folder "$prog"
"$build/tools/autoplay" --stage 1 --area 3 --max-frames 1150 --replay-out "$scratch/s1.dat" \
  --shot-at 300,700,1100 --out "$scratch/flight" >/dev/null
[ -f "$scratch/s1.dat" ] || fail "no replay file"

# As in replay_option.sh: the playback's first stage frame follows the splash and the banner.
playback=391
at() { echo $((playback - 1 + $1)); }
(cd "$scratch" && timeout 120 "$prog/kestrune2" --headless --unpaced --frames "$(at 1101)" \
  --replay "$scratch/s1.dat" --shot-at "$(at 300),$(at 700),$(at 1100)" \
  --out "$scratch/playback" 2>"$scratch/err.txt") || { cat "$scratch/err.txt" >&2; fail "exit code $?"; }
python3 "$(dirname "$0")/same_play_fields.py" --distinct "$scratch/flight" 300 700 1100 -- \
  "$scratch/playback" "$(at 300)" "$(at 700)" "$(at 1100)" \
  || fail "the playback differs from the flight"
echo ok
