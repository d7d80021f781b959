#!/usr/bin/env bash
# The records through the real program, with save files a player could have: a ranking of
# forty places, a replay slot whose start is no stage (a damaged file) and a name. Title →
# RANKING → LOCAL RANKING (the list) → back → RANKING RESET → LOCAL RANKING (now empty) →
# back → title → REPLAY → the damaged slot is refused with the read-failure message and the
# menu stays → "No" → title → EXIT. Then a program folder that cannot hold save/: the save
# files go to the player's data folder.
set -u
. "$(dirname "$0")/lib.bash"

prog="$scratch/prog"
make_program_folder "$prog"
mkdir -p "$prog/save"
game="$prog/kestrune2"

python3 - "$prog/save" <<'PY' || fail "could not write the save files"
import struct, sys
save = sys.argv[1]
rows = []
for p in range(256):
    row = bytearray(5008)
    if p < 40:
        struct.pack_into('<i', row, 4, 2000000 - 37000 * p)         # score[0]
        struct.pack_into('<i', row, 68, 60)                          # fps[0]
        row[228:228 + 4] = b'KES%d' % (p % 10)                       # name[0]
        row[300:300 + 10] = b'2026/12/%02d' % (1 + p % 28)           # date[0]
        struct.pack_into('<9i', row, 396, 1000 + p, 0, 30, 50000, 0, 30000, 0, 0, 100000)
    rows.append(bytes(row))
open(save + '/rank_list.dat', 'wb').write(b''.join(rows) + b'0')  # column 7 empty: 0
header = b'BROKEN'.ljust(16, b'\0') + struct.pack('<11i', 42, 0, 0, 180, 0, 77, 1, 2026, 12, 15, 0)
open(save + '/replay_02.dat', 'wb').write(header + bytes(216000))
open(save + '/name.dat', 'wb').write(b'KES')
PY
cp "$prog/save/replay_02.dat" "$scratch/replay_02.before"

# A first start: "configuration file missing" for 240 frames and the splash for 180, so the
# title opens on frame 421. Each screen opens latched; every press follows a frame with
# nothing held.
t=421
r=$((t + 16))      # the ranking menu's first frame
l1=$((r + 10))     # the list's first frame
r2=$((l1 + 30))    # the menu again, after HOLD left the list
l2=$((r2 + 12))    # the list after the reset
r3=$((l2 + 30))
t2=$((r3 + 7))     # the title again, after HOLD left the menu
p=$((t2 + 10))     # the replay load menu's first frame
fail1=$((p + 9))   # the read-failure message, 300 frames
p2=$((fail1 + 300))
t3=$((p2 + 15))    # the title after "No"

cat > "$scratch/input.txt" <<SCRIPT
$((t + 9)) 0x1      # title: down to RANKING
$((t + 11)) 0x1
$((t + 13)) 0x1
$((t + 15)) 0x10
$((r + 9)) 0x10     # LOCAL RANKING
$((l1 + 29)) 0x20   # HOLD leaves the list
$((r2 + 5)) 0x1     # RANKING RESET, at once
$((r2 + 7)) 0x10
$((r2 + 9)) 0x8     # LOCAL RANKING again
$((r2 + 11)) 0x10
$((l2 + 29)) 0x20
$((r3 + 5)) 0x20    # HOLD leaves the ranking menu
$((t2 + 5)) 0x8     # title: up to REPLAY
$((t2 + 7)) 0x8
$((t2 + 9)) 0x10
$((p + 4)) 0x1      # slot 1
$((p + 6)) 0x1      # slot 2: the damaged one
$((p + 8)) 0x10
$((p2 + 5)) 0x8     # back up to slot 1 ...
$((p2 + 7)) 0x8     # ... and "No"
$((p2 + 14)) 0x10
$((t3 + 5)) 0x8     # title, opened afresh on START: up to EXIT
$((t3 + 9)) 0x10
SCRIPT

menu=$((r + 8))
list1=$((l1 + 20))
list2=$((l2 + 20))
load=$((p + 7))
message=$((fail1 + 100))
loadAgain=$((p2 + 4))
title=$((t3 + 4))
after=$((t3 + 30))
shots="$menu,$list1,$list2,$load,$message,$loadAgain,$title,$after"
timeout 120 "$game" --headless --unpaced --frames 3000 --input "$scratch/input.txt" \
  --shot-at "$shots" --out "$scratch/out" 2>"$scratch/err.txt"
code=$?
[ $code -eq 0 ] || { cat "$scratch/err.txt" >&2; fail "exit code $code"; }

pic() { printf '%s/out/frame_%06d.png' "$scratch" "$1"; }
for n in $menu $list1 $list2 $load $message $loadAgain $title; do
  [ -f "$(pic $n)" ] || fail "no picture of frame $n"
done
[ -f "$(pic $after)" ] && fail "the program ran on after EXIT"
for a in $menu $list1 $list2 $load $message; do
  for b in $list1 $list2 $load $message $title; do
    [ "$a" -lt "$b" ] || continue
    cmp -s "$(pic $a)" "$(pic $b)" && fail "frames $a and $b show the same picture"
  done
done
# The refused slot leaves the menu as it was, the cursor still on that slot.
cmp -s "$(pic $load)" "$(pic $loadAgain)" || fail "the load menu did not come back"

s="$prog/save"
head -c 1282048 "$s/rank_list.dat" | cmp -s - <(head -c 1282048 /dev/zero) \
  || fail "RANKING RESET left places in the ranking"
[ "$(tail -c +1282049 "$s/rank_list.dat")" = 0 ] || fail "the reset ranking's check value"
cmp -s "$s/replay_02.dat" "$scratch/replay_02.before" || fail "the damaged slot was changed"
for n in 1 3 4 5 6 7 8; do
  [ "$(stat -c %s "$s/replay_0$n.dat")" = 216060 ] || fail "slot $n was not made"
  [ "$(head -c 7 "$s/replay_0$n.dat")" = NANASHI ] || fail "slot $n is not the empty slot"
done

# A program folder where save/ cannot be made: the player's data folder takes the files.
ro="$scratch/ro"
make_program_folder "$ro"
echo "not a folder" > "$ro/save"
XDG_DATA_HOME="$scratch/data" timeout 60 "$ro/kestrune2" --headless --unpaced --frames 450 \
  2>"$scratch/err2.txt" || fail "exit code $? with the data folder"
grep -q "save files in $scratch/data/kestrune2/save" "$scratch/err2.txt" \
  || fail "the data folder was not announced: $(cat "$scratch/err2.txt")"
for f in config.dat key.dat; do
  [ -f "$scratch/data/kestrune2/save/$f" ] || fail "$f is not in the data folder"
done
echo ok
