#!/usr/bin/env bash
# `kestrune2 --replay FILE` plays a replay file from anywhere (a friend's, say) right after
# the splash: the same game the replay menu would play, picture for picture. A file that is
# no replay, or no file at all, gets the read-failure message and then the title.
set -u
. "$(dirname "$0")/lib.bash"

prog="$scratch/prog"
make_warm_program_folder "$prog"
"$build/tools/autoplay" --stage 0 --max-frames 1300 --replay-out "$scratch/friend.dat" \
  --shot-at 300,1000,1200 --out "$scratch/flight" >/dev/null
[ -f "$scratch/friend.dat" ] || fail "no replay file"

# The splash ends on frame 210; the stage banner of the playback takes the next 180.
playback=391
at() { echo $((playback - 1 + $1)); }
(cd "$scratch" && timeout 120 "$prog/kestrune2" --headless --unpaced --frames "$(at 1201)" \
  --replay "$scratch/friend.dat" --shot-at "$(at 300),$(at 1000),$(at 1200)" \
  --out "$scratch/playback" 2>"$scratch/err.txt") || { cat "$scratch/err.txt" >&2; fail "exit code $?"; }
python3 "$(dirname "$0")/same_play_fields.py" --distinct "$scratch/flight" 300 1000 1200 -- \
  "$scratch/playback" "$(at 300)" "$(at 1000)" "$(at 1200)" \
  || fail "the playback differs from the flight"

# Bad files: cut short, a folder, a pipe (which must not block), missing. Each shows the
# failure message for 300 frames and then the same title as a plain start, 300 frames later.
head -c 1000 "$scratch/friend.dat" >"$scratch/short.dat"
mkfifo "$scratch/pipe.dat"
timeout 120 "$prog/kestrune2" --headless --unpaced --frames 300 --shot-at 280 \
  --out "$scratch/plain" >/dev/null 2>&1 || fail "plain start failed"
for bad in "$scratch/short.dat" "$scratch" "$scratch/pipe.dat" "$scratch/missing.dat"; do
  rm -rf "$scratch/bad"
  timeout 60 "$prog/kestrune2" --headless --unpaced --frames 600 --replay "$bad" \
    --shot-at 260,580 --out "$scratch/bad" >/dev/null 2>&1 || fail "$bad: exit code $?"
  cmp -s "$scratch/bad/frame_000260.png" "$scratch/plain/frame_000280.png" \
    && fail "$bad: no failure message"
  cmp -s "$scratch/bad/frame_000580.png" "$scratch/plain/frame_000280.png" \
    || fail "$bad: not back at the title"
done
echo ok
