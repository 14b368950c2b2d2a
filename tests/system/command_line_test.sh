#!/bin/sh
# The programs' command lines without any display: help and version print on standard output
# and succeed, a bad argument is refused with the usage on standard error and status 2.
# Usage: command_line_test.sh HOLDEM HOLDEM_CLI VERSION
set -eu
holdem=$1
holdem_cli=$2
version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run EXPECTED_STATUS PROGRAM ARG...: runs with no display at all, output in $work/out and err.
run() {
  expected=$1
  shift
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$work/out" 2>"$work/err" ||
    status=$?
  [ "$status" -eq "$expected" ] || fail "$*: status $status, expected $expected"
}

for arg in --help -h; do
  run 0 "$holdem" "$arg"
  head -n 1 "$work/out" | grep -q '^usage: holdem ' || fail "holdem $arg: no usage on stdout"
  for option in '--settings PATH' '--startup-time' '--version'; do
    grep -qF -- "$option" "$work/out" || fail "holdem $arg: the usage leaves out $option"
  done
  [ ! -s "$work/err" ] || fail "holdem $arg wrote to stderr: $(cat "$work/err")"
done

for arg in --version -v; do
  run 0 "$holdem" "$arg"
  [ "$(cat "$work/out")" = "holdem $version" ] || fail "holdem $arg printed '$(cat "$work/out")'"
  [ ! -s "$work/err" ] || fail "holdem $arg wrote to stderr: $(cat "$work/err")"
done

run 0 "$holdem_cli" --version
[ "$(cat "$work/out")" = "holdem-cli $version" ] ||
  fail "holdem-cli --version printed '$(cat "$work/out")'"

# Refused before any window is opened: no display is needed to say so.
refused() {
  run 2 "$holdem" "$@"
  grep -q '^usage: holdem ' "$work/err" || fail "holdem $*: no usage on stderr"
  [ ! -s "$work/out" ] || fail "holdem $* wrote to stdout: $(cat "$work/out")"
}
refused foo
refused --settings ""
refused --settings
refused --help foo
grep -qF "unknown argument 'foo'" "$work/err" || fail "holdem --help foo does not name foo"

run 2 "$holdem_cli" foo
grep -qF -- '[--version]' "$work/err" || fail "holdem-cli's usage leaves out --version"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: help, version and refusals without a display"
