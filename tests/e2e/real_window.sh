#!/usr/bin/env bash
# The game as a player starts it, in a real window on a virtual X display.
set -u
. "$(dirname "$0")/lib.bash"

command -v xvfb-run >/dev/null || fail "xvfb-run is missing (scripts/install-deps installs xvfb)"
prog="$scratch/prog"
make_program_folder "$prog"
timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" \
  "$prog/kestrune2" --windowed --frames 200 >"$scratch/out.txt" 2>"$scratch/err.txt"
code=$?
[ $code -eq 0 ] || { cat "$scratch/err.txt" >&2; fail "exit code $code"; }
echo ok
