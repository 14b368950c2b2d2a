#!/usr/bin/env bash
# A recording simulation on a full disk (a 400 KB tmpfs): the fault is told once on standard
# error, the output line is the same as without recording (but for the speed), the run fails
# (status 1), and the file still exports.
# Skipped (77) where tmpfs cannot be mounted.
set -euo pipefail
cli="$1"
mnt=$(mktemp -d)
mount -t tmpfs -o size=400k tmpfs "$mnt" 2>/dev/null || { rmdir "$mnt"; exit 77; }
trap 'umount "$mnt"; rmdir "$mnt"' EXIT
strip() { sed "s/\"handsPerSecond\":[0-9]*,//"; }
plain=$("$cli" --simulate 5000 --seed 3 | strip)
status=0
recorded=$("$cli" --simulate 5000 --seed 3 --history "$mnt/h.sqlite3" 2>"$mnt/../full-disk-err.$$") || status=$?
recorded=$(strip <<<"$recorded")
told=$(grep -c "database or disk is full; play goes on" "$mnt/../full-disk-err.$$" || true)
rm -f "$mnt/../full-disk-err.$$"
[ "$plain" = "$recorded" ] || { echo "the output changed: $recorded"; exit 1; }
[ "$told" = 1 ] || { echo "told $told times"; exit 1; }
[ "$status" = 1 ] || { echo "exit status $status"; exit 1; }
"$cli" --export "$mnt/h.sqlite3" --format pokerstars >/dev/null
