#!/usr/bin/env bash
# A bounded load on the ranking server over loopback: several clients upload and download at
# once; nothing may be refused or lost, and the list must end as the best 256 of everything
# sent. The rates are printed for the record, not checked.
set -u
. "$(dirname "$0")/lib.bash"
# Loopback is reached directly, whatever proxy the machine running the tests has set.
unset http_proxy HTTP_PROXY https_proxy HTTPS_PROXY all_proxy ALL_PROXY

"$build/tools/ranking_server" --port 0 --db "$scratch/ranking.db" --rate 0 >"$scratch/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do grep -q "listening on" "$scratch/server.log" && break; sleep 0.05; done
port=$(sed -n 's/.*listening on http:\/\/127\.0\.0\.1:\([0-9]*\)\/.*/\1/p' "$scratch/server.log")
[ -n "$port" ] || fail "the server did not start: $(cat "$scratch/server.log")"

timeout 300 "$build/tools/ranking_load" --port "$port" --clients "${K2_LOAD_CLIENTS:-4}" \
  --uploads "${K2_LOAD_UPLOADS:-500}" --downloads "${K2_LOAD_DOWNLOADS:-250}" \
  || fail "the load test failed (exit code $?)"
kill -0 $server 2>/dev/null || fail "the server did not survive the load"
echo ok
