#!/usr/bin/env bash
# The equity driver's first use: the wall time of a fresh holdem-cli from its start to its exit,
# for one equity query, beside `holdem-cli --version` (process start and exit alone), in
# alternating runs. Prints the quartiles of each in milliseconds.
# Usage: equity_first_use.sh HOLDEM_CLI [RUNS [EQUITY ARGUMENTS...]]
# The default query is one hand against one random hand pre-flop to an error of 0.001.
set -euo pipefail

cli=$1
runs=${2:-31}
shift $(($# < 2 ? $# : 2))
query=("$@")
[ ${#query[@]} -gt 0 ] || query=(AhKh random --error 0.001)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Milliseconds of one run of the command, its output thrown away.
wall_ms() {
  local t0 t1
  t0=$EPOCHREALTIME
  "$@" >/dev/null
  t1=$EPOCHREALTIME
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'
}

# The 25th, 50th and 75th percentiles of a column of numbers.
quartiles() {
  sort -n | awk '{ v[NR] = $1 }
    function at(q,   i) { i = 1 + q * (NR - 1); return v[int(i)] + (i - int(i)) * (v[int(i) + 1] - v[int(i)]) }
    END { printf "%8.3f %8.3f %8.3f", at(0.25), at(0.5), at(0.75) }'
}

# One untimed run of each, so that both start from a warm file cache.
wall_ms "$cli" --version >/dev/null
wall_ms "$cli" --equity "${query[@]}" >/dev/null

for ((run = 1; run <= runs; run++)); do
  # Alternate which goes first, so that neither always finds the other's leftovers.
  if ((run % 2)); then
    wall_ms "$cli" --equity "${query[@]}" >>"$work/equity"
    wall_ms "$cli" --version >>"$work/start"
  else
    wall_ms "$cli" --version >>"$work/start"
    wall_ms "$cli" --equity "${query[@]}" >>"$work/equity"
  fi
done

printf '%-28s %8s %8s %8s   (ms, %d runs)\n' "" q1 median q3 "$runs"
printf '%-28s %s\n' "--version" "$(quartiles <"$work/start")"
printf '%-28s %s\n' "--equity ${query[*]}" "$(quartiles <"$work/equity")"
echo "one answer: $("$cli" --equity "${query[@]}")"
