#!/usr/bin/env bash
# The net ranking as two players use it: the ranking server runs on loopback, each player's
# save/url.txt names it. Player one goes from the title to the ranking menu, uploads the best
# place of the local ranking (HI-SCORE UPLOAD) and opens NET RANKING: the new entry stands
# above the one already on the server. Player two, with no ranking of their own, opens
# NET RANKING and sees the same list.
set -u
. "$(dirname "$0")/lib.bash"
# Loopback is reached directly, whatever proxy the machine running the tests has set.
unset http_proxy HTTP_PROXY https_proxy HTTPS_PROXY all_proxy ALL_PROXY

"$build/tools/ranking_server" --port 0 --db "$scratch/ranking.db" >"$scratch/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do grep -q "listening on" "$scratch/server.log" && break; sleep 0.05; done
port=$(sed -n 's/.*listening on http:\/\/127\.0\.0\.1:\([0-9]*\)\/.*/\1/p' "$scratch/server.log")
[ -n "$port" ] || fail "the server did not start: $(cat "$scratch/server.log")"
address="http://127.0.0.1:$port/"
# Someone played before.
curl -sf -A data_up_down_test "${address}save_kestrune_02_v001_t.cgi?900000&RIVAL&0&60&2026/12/01&0&0" \
  >/dev/null || fail "the first upload was refused"

one="$scratch/one"
two="$scratch/two"
for p in "$one" "$two"; do
  make_program_folder "$p"
  mkdir -p "$p/save"
  echo "$address" >"$p/save/url.txt"
done
python3 - "$one/save" <<'PY' || fail "could not write the ranking"
import struct, sys
rows = []
for p in range(256):
    row = bytearray(5008)
    if p < 3:
        struct.pack_into('<i', row, 4, 1500000 - 400000 * p)  # score[0]
        struct.pack_into('<i', row, 68, 59)                    # fps[0]
        row[228:228 + 5] = b'K<E>S' if p == 0 else b'LOCAL'    # name[0]
        row[300:300 + 10] = b'2026/12/1%d' % (5 + p)           # date[0]
    rows.append(bytes(row))
open(sys.argv[1] + '/rank_list.dat', 'wb').write(b''.join(rows) + b'0')
PY
printf KES >"$one/save/name.dat"
printf P2 >"$two/save/name.dat"

# A first start: the configuration message for 240 frames and the splash for 180; the title
# opens on frame 421 and RANKING is three places down. Messages after a request may come a
# few frames late when the server is slow, so every press leaves room.
t=421
r=$((t + 16))   # the ranking menu's first frame
cat >"$scratch/one.txt" <<SCRIPT
$((t + 9)) 0x1
$((t + 11)) 0x1
$((t + 13)) 0x1
$((t + 15)) 0x10
$((r + 5)) 0x1      # down to HI-SCORE UPLOAD
$((r + 7)) 0x1
$((r + 9)) 0x1
$((r + 11)) 0x10
$((r + 90)) 0x8     # up to NET RANKING
$((r + 95)) 0x10
$((r + 150)) 0x20   # HOLD leaves the list
SCRIPT
cat >"$scratch/two.txt" <<SCRIPT
$((t + 9)) 0x1
$((t + 11)) 0x1
$((t + 13)) 0x1
$((t + 15)) 0x10
$((r + 5)) 0x1      # down to NET RANKING
$((r + 7)) 0x1
$((r + 9)) 0x10
$((r + 60)) 0x20
SCRIPT
menu=$((r + 10))
done_message=$((r + 40))
list_one=$((r + 130))
menu_again=$((r + 170))
list_two=$((r + 40))

timeout 120 "$one/kestrune2" --headless --unpaced --frames $((r + 200)) --input "$scratch/one.txt" \
  --shot-at "$menu,$done_message,$list_one,$menu_again" --out "$scratch/out1" 2>"$scratch/err1.txt" \
  || { cat "$scratch/err1.txt" >&2; fail "player one: exit code $?"; }
timeout 120 "$two/kestrune2" --headless --unpaced --frames $((r + 100)) --input "$scratch/two.txt" \
  --shot-at "$list_two" --out "$scratch/out2" 2>"$scratch/err2.txt" \
  || { cat "$scratch/err2.txt" >&2; fail "player two: exit code $?"; }

pic() { printf '%s/frame_%06d.png' "$1" "$2"; }
for n in $menu $done_message $list_one $menu_again; do
  [ -f "$(pic "$scratch/out1" $n)" ] || fail "no picture of frame $n"
done
for a in $menu $done_message $list_one; do
  for b in $done_message $list_one; do
    [ "$a" -lt "$b" ] || continue
    cmp -s "$(pic "$scratch/out1" $a)" "$(pic "$scratch/out1" $b)" && fail "frames $a and $b show the same picture"
  done
done
# Both players look at the same list.
cmp -s "$(pic "$scratch/out1" $list_one)" "$(pic "$scratch/out2" $list_two)" \
  || fail "player two sees another list than player one"
[ -n "${K2_KEEP_SHOTS:-}" ] && cp -r "$scratch/out1" "$scratch/out2" "$K2_KEEP_SHOTS/"

sleep 0.2  # the server logs a request just after answering it
grep -qF '"GET /save_kestrune_02_v001_t.cgi?1500000&K%3CE%3ES&0&59&2026/12/15&0&0" 200 "data_up_down_test"' \
  "$scratch/server.log" || fail "no upload from the game: $(cat "$scratch/server.log")"
[ "$(grep -cF '"GET /kes_02_v001_t.log" 200 "mix_v100"' "$scratch/server.log")" = 2 ] \
  || fail "two list downloads expected: $(cat "$scratch/server.log")"
list=$(curl -sf "${address}kes_02_v001_t.log") || fail "no list"
[ "$list" = "$(printf '1500000,K<E>S,0,59,2026/12/15\n900000,RIVAL,0,60,2026/12/01')" ] \
  || fail "the server's list: $list"
echo ok
