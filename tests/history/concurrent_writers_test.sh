#!/usr/bin/env bash
# Three copies creating one history file at the same moment all record into it; then two
# recording simulations share one file while a reader exports it again and again. Every run ends
# well with nothing on standard error, each export holds at least the hands of the one before,
# and no reader leaves a file behind. Further arguments go to the writers (--rules standard).
set -euo pipefail
cli="$1"
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for round in $(seq 1 20); do
  new="$dir/new.sqlite3"
  rm -f "$new"
  for copy in 1 2 3; do
    "$cli" "$@" --simulate 10 --seed "$copy" --history "$new" >/dev/null 2>"$dir/err$copy" &
  done
  wait
  for copy in 1 2 3; do
    [ ! -s "$dir/err$copy" ] || { echo "round $round, copy $copy: $(cat "$dir/err$copy")"; exit 1; }
  done
done
rm -f "$dir"/new.sqlite3* "$dir/err3"
file="$dir/history.sqlite3"
"$cli" "$@" --simulate 3000 --seed 1 --history "$file" >/dev/null 2>"$dir/err1" &
first=$!
"$cli" "$@" --simulate 3000 --seed 2 --history "$file" >/dev/null 2>"$dir/err2" &
second=$!
last=0
reads=0
while kill -0 "$first" 2>/dev/null || kill -0 "$second" 2>/dev/null; do
  [ -e "$file" ] || continue
  count=$("$cli" --export "$file" --format ohh 2>"$dir/err-read" | grep -c '^{"ohh"' || true)
  [ -s "$dir/err-read" ] && { echo "read $reads: $(cat "$dir/err-read")"; exit 1; }
  [ "$count" -ge "$last" ] || { echo "read $reads: $count hands after $last before"; exit 1; }
  last=$count
  reads=$((reads + 1))
done
wait "$first" || { echo "the first writer failed: $(cat "$dir/err1")"; exit 1; }
wait "$second" || { echo "the second writer failed: $(cat "$dir/err2")"; exit 1; }
[ ! -s "$dir/err1" ] && [ ! -s "$dir/err2" ] || { cat "$dir/err1" "$dir/err2"; exit 1; }
count=$("$cli" --export "$file" --format ohh | grep -c '^{"ohh"')
[ "$count" -ge 5000 ] || { echo "$count hands of two runs of 3000 deals"; exit 1; }
leftover=$(ls "$dir" | grep -v -x -e history.sqlite3 -e 'err[12]' -e err-read || true)
[ -z "$leftover" ] || { echo "files left behind: $leftover"; exit 1; }
echo "$count hands, $reads reads while writing"
