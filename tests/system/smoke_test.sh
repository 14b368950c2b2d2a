#!/bin/sh
# A real window under a private Xvfb display: start holdem on a fresh settings file, find its
# window, fold, deal and check with the mouse, and look at the screenshots it leaves. The window
# must pair with its launcher (WM_CLASS against StartupWMClass) and carry an icon even though no
# icon theme knows the game.
# Usage: smoke_test.sh HOLDEM_BINARY DESKTOP_FILE
set -eu
holdem=$1
desktop_file=$2
tools="xdotool xprop import compare identify"
. "$(dirname "$0")/private_display.sh"
fail() { echo "FAIL: $*"; exit 1; }

start_display

# The game and its window; XDG_DATA_DIRS holds no icon theme with the game's icon.
mkdir "$work/share"
XDG_DATA_DIRS="$work/share" XDG_DATA_HOME="$work/share" \
  "$holdem" --settings "$work/holdem.ini" >"$work/holdem.log" 2>&1 &
holdem_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Texas hold'em" 2>/dev/null |
  head -n 1)
[ -n "$window" ] || fail "no window appeared"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 800 ] || fail "window width $WIDTH, expected 800"
[ "$HEIGHT" -gt 466 ] && [ "$HEIGHT" -le 520 ] ||
  fail "window height $HEIGHT, expected the 466 of the table plus a menu bar"
[ -s "$work/holdem.ini" ] || fail "no settings file written"
menu=$((HEIGHT - 466))

# The class in WM_CLASS (its second string) is what docks match the launcher's StartupWMClass to.
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[ -n "$wm_class" ] && [ "$wm_class" = "$startup_class" ] ||
  fail "WM_CLASS class '$wm_class' does not match the launcher's StartupWMClass '$startup_class'"
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window has no icon"  # the table area lies below the menu bar

# Fold the first hand, deal the next and check or call: centres of the buttons.
button_y=$((menu + 408 + 12))
import -window root "$work/start.png"
for x in 212 44 100; do  # Fold, Deal, Check/Call
  xdotool mousemove --window "$window" "$x" "$button_y" click 1
  sleep 0.3
done
import -window root "$work/played.png"
kill -0 "$holdem_pid" 2>/dev/null || fail "holdem ended"

# The picture is not blank, and the clicks changed it.
colours=$(identify -format '%k' "$work/played.png")
[ "$colours" -gt 100 ] || fail "the screen shows only $colours colours"
changed=$(compare -metric AE "$work/start.png" "$work/played.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 0 ] 2>/dev/null || fail "the clicks changed nothing ($changed)"
grep -q "^Color=0" "$work/holdem.ini" || fail "the deal did not write the background"
echo "PASS: window ${WIDTH}x${HEIGHT}, $colours colours, $changed pixels changed"
