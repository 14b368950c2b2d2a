#!/usr/bin/env bash
# Kills a recording simulation with SIGKILL at random moments, again and again: every time the
# file must still open and export, and the hands committed so far must all be there. Further
# arguments go to the driver (--rules standard).
set -euo pipefail
cli="$1"
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
file="$dir/history.sqlite3"
last=0
for round in $(seq 1 12); do
  "$cli" "$@" --simulate 100000 --seed "$round" --history "$file" >/dev/null 2>&1 &
  pid=$!
  sleep "0.$((RANDOM % 4 + 1))"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  count=$("$cli" --export "$file" --format ohh | grep -c '^{"ohh"' || true)
  if [ "$count" -lt "$last" ]; then
    echo "round $round: $count hands after $last before"
    exit 1
  fi
  last=$count
done
[ "$last" -gt 0 ] || { echo "no hands recorded"; exit 1; }
echo "$last hands kept over 12 kills"
