# Sourced by the tests that run the real window: the tools they need, a scratch folder (with the
# per-user folders in it) removed on exit with every process the test started, and a private Xvfb
# display.
# Set before sourcing: tools (a list of commands the test needs).
skip=77
for tool in Xvfb $tools; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit $skip; }
done

work=$(mktemp -d)
# The window keeps its preferences and hand history under these: never in the tester's home.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
xvfb_pid=""
holdem_pid=""
wm_pid=""
cleanup() {
  status=$?
  for pid in $holdem_pid $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A display of our own; Xvfb picks a free number and writes it to the pipe.
start_display() {
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  read -r number <"$work/display" || { echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=":$number"
  export QT_QPA_PLATFORM=xcb
}

# A plain window manager on the display, for the tests whose window must become active.
start_window_manager() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  sleep 0.5
}
