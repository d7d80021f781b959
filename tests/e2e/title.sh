#!/usr/bin/env bash
# The title through the real program: it stands still between presses (its pulse repeats
# every 16 frames), the hidden key sequence shows "DEBUG MODE", a cursor move changes the
# picture, and the exit item ends the program at once with code 0.
set -u
. "$(dirname "$0")/lib.bash"

# A fresh save folder: 240 frames of the missing-configuration message, the splash's 180,
# so the title's first frame is 421.
run() {  # name, script text, frames, shots
  local name=$1 script=$2 frames=$3 shots=$4
  local dir="$scratch/$name"
  make_program_folder "$dir"
  printf '%b' "$script" > "$dir/input.txt"
  "$dir/kestrune2" --headless --unpaced --frames "$frames" --input "$dir/input.txt" \
      --shot-at "$shots" --out "$dir/shots" >/dev/null 2>&1
  echo $?
}
shot() { printf '%s/%s/shots/frame_%06d.png' "$scratch" "$1" "$2"; }

code=$(run still '' 460 425,441)
[ "$code" = 0 ] || fail "still: exit code $code"
cmp -s "$(shot still 425)" "$(shot still 441)" || fail "the title is not steady without input"

# T R K 7 9 1, one key a frame.
code=$(run debug '426 0 20\n427 0 19\n428 0 37\n429 0 8\n430 0 10\n431 0 2\n' 460 441)
[ "$code" = 0 ] || fail "debug: exit code $code"
cmp -s "$(shot still 441)" "$(shot debug 441)" && fail "the debug sequence changed nothing"

code=$(run cursor '430 0x1\n' 460 441)
[ "$code" = 0 ] || fail "cursor: exit code $code"
cmp -s "$(shot still 441)" "$(shot cursor 441)" && fail "moving the cursor changed nothing"

# Up wraps to the exit item; SHOT on it ends the program before the frame limit.
code=$(run exit '430 0x8\n432 0x10\n' 900 431,440)
[ "$code" = 0 ] || fail "exit: exit code $code"
[ -f "$(shot exit 431)" ] || fail "exit: the title was not shown"
[ ! -e "$(shot exit 440)" ] || fail "the exit item did not end the program"
echo ok
