#!/usr/bin/env bash
# The contact-sheet tool as an artist runs it: from any folder, with or without naming the
# program folder, and with a clear refusal when the folder named is none.
set -u
. "$(dirname "$0")/lib.bash"

tool="$build/tools/contact_sheets"
[ -x "$tool" ] || fail "no $tool"

(cd / && "$tool" "$scratch/own") || fail "without a program folder, started from /"
for f in wall.png title_preview.png play_preview.png; do
  [ -s "$scratch/own/$f" ] || fail "missing $f"
done

mkdir -p "$scratch/elsewhere"
(cd "$scratch/elsewhere" && "$tool" "$build" out) || fail "with the program folder named"
[ -s "$scratch/elsewhere/out/wall.png" ] || fail "nothing written with the folder named"

(cd "$scratch" && "$tool" "$scratch/elsewhere" out2 2>"$scratch/err.txt")
[ $? -eq 2 ] || fail "a folder without data/ was taken for a program folder"
grep -q "not a program folder" "$scratch/err.txt" || fail "no clear message: $(cat "$scratch/err.txt")"
echo "contact_sheets: ok"
