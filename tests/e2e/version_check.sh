#!/usr/bin/env bash
# The data-version check at start-up: only a first line of exactly "kes_02_c79.1" (a CR LF
# line end allowed) lets the game go on; anything else ends it quietly with code 0.
set -u
. "$(dirname "$0")/lib.bash"

run_case() {  # name, version-file content (printf format) or "MISSING", expect "runs"|"stops"
  local name=$1 content=$2 expect=$3
  local dir="$scratch/$name"
  make_program_folder "$dir"
  cp -r "$warm/save" "$dir/"
  rm -f "$dir/data/kestrune_02.dat"
  [ "$content" != MISSING ] && printf "$content" > "$dir/data/kestrune_02.dat"
  "$dir/kestrune2" --headless --unpaced --frames 40 --shot-at 31 --out "$dir/shots" \
      >"$dir/out.txt" 2>"$dir/err.txt"
  local code=$?
  [ $code -eq 0 ] || fail "$name: exit code $code"
  if [ "$expect" = runs ]; then
    [ -f "$dir/shots/frame_000031.png" ] || fail "$name: the game stopped at the version check"
  else
    [ ! -e "$dir/shots/frame_000031.png" ] || fail "$name: the game ran past the version check"
    [ ! -s "$dir/err.txt" ] || fail "$name: a message was shown: $(cat "$dir/err.txt")"
  fi
}

# Save files from a first start, so no configuration notice comes before the check.
warm="$scratch/warm"
make_warm_program_folder "$warm"

run_case good 'kes_02_c79.1\n' runs
run_case crlf 'kes_02_c79.1\r\nsecond line\r\n' runs
run_case no_newline 'kes_02_c79.1' runs
run_case missing MISSING stops
run_case empty '' stops
run_case trailing_blank 'kes_02_c79.1 \r\n' stops
run_case other_version 'kes_02_c79.0\r\n' stops
run_case long_line 'kes_02_c79.1kes_02_c79.1kes_02_c79.1kes_02_c79.1\n' stops
echo ok
