#!/usr/bin/env bash
# Start-up beside an empty Qt window: the time from starting the process to its first painted
# window, and the resident memory once the window has settled, of holdem and of the empty window
# program built with it, in alternating runs under Xvfb. Prints one row per run and the medians.
# Usage: startup_bench.sh HOLDEM EMPTY_WINDOW [RUNS [SETTLE_SECONDS]]
# Uses $DISPLAY when it is set, else a private Xvfb display.
set -euo pipefail

holdem=$1
empty=$2
runs=${3:-9}
settle=${4:-2}

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  read -r number <"$work/display"
  export DISPLAY=":$number"
fi
export QT_QPA_PLATFORM=xcb
# The game's files live in the scratch folder, never in the tester's home.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

# Milliseconds from just before the program starts to its line after the first paint.
first_window_ms() {
  local t0 t1 printed
  t0=$EPOCHREALTIME
  { read -r printed; t1=$EPOCHREALTIME; } < <(exec "$1" --startup-time 2>>"$work/stderr.log")
  wait $! 2>/dev/null || true
  [ -n "$printed" ] || { echo "startup_bench: $1 printed no first-paint line" >&2; exit 1; }
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 }'
}

# Resident memory in MB after the window has run for a while.
settled_rss_mb() {
  local pid kb
  "$1" >/dev/null 2>>"$work/stderr.log" &
  pid=$!
  sleep "$settle"
  kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v kb="$kb" 'BEGIN { printf "%.1f", kb / 1024 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run of each first, untimed, so that both start from a warm file cache.
first_window_ms "$empty" >/dev/null
first_window_ms "$holdem" >/dev/null

printf '%-4s %12s %12s %12s %12s\n' run "empty ms" "holdem ms" "empty MB" "holdem MB"
: >"$work/rows"
for ((run = 1; run <= runs; run++)); do
  # Alternate which program goes first, so that neither always finds the other's leftovers.
  if ((run % 2)); then
    e_ms=$(first_window_ms "$empty"); h_ms=$(first_window_ms "$holdem")
    e_mb=$(settled_rss_mb "$empty"); h_mb=$(settled_rss_mb "$holdem")
  else
    h_ms=$(first_window_ms "$holdem"); e_ms=$(first_window_ms "$empty")
    h_mb=$(settled_rss_mb "$holdem"); e_mb=$(settled_rss_mb "$empty")
  fi
  printf '%-4s %12s %12s %12s %12s\n' "$run" "$e_ms" "$h_ms" "$e_mb" "$h_mb"
  echo "$e_ms $h_ms $e_mb $h_mb" >>"$work/rows"
done

column_median() { awk -v c="$1" '{ print $c }' "$work/rows" | median; }
e_ms=$(column_median 1); h_ms=$(column_median 2); e_mb=$(column_median 3); h_mb=$(column_median 4)
printf '%-4s %12s %12s %12s %12s\n' median "$e_ms" "$h_ms" "$e_mb" "$h_mb"
awk -v e="$e_ms" -v h="$h_ms" -v em="$e_mb" -v hm="$h_mb" \
  'BEGIN { printf "holdem / empty window: first window %.2fx, memory %.2fx (%.1f MB)\n", h / e, hm / em, hm }'
if [ -s "$work/stderr.log" ]; then
  echo "what the programs printed on standard error (once each):"
  sort -u "$work/stderr.log" | sed 's/^/  /'
fi
