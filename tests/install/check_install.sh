#!/usr/bin/env bash
# Installs a build tree into a temporary prefix and checks what a desktop needs there: both
# programs, which start from there, the window's plugin modules and our shared libraries where
# the programs look for them, a valid launcher that starts the installed program with our icon,
# valid metainfo that names the launcher, and the icon as SVG and as a PNG of each size.
# Usage: check_install.sh CMAKE BUILD_DIR APP_ID PLUGIN_FOLDER SIZE...
# (PLUGIN_FOLDER: where holdem looks for its modules, relative to its own folder)
set -euo pipefail

cmake_bin=$1
build_dir=$2
app_id=$3
plugin_folder=$4
shift 4

for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing (scripts/install-deps test installs it)" >&2
    exit 1
  fi
done

# cmake --install rewrites the build tree's install manifest; keep the one of a real install.
prefix=$(mktemp -d "${TMPDIR:-/tmp}/holdem-install.XXXXXX")
manifest=$build_dir/install_manifest.txt
saved_manifest=""
if [ -f "$manifest" ]; then
  saved_manifest=$prefix.manifest
  cp "$manifest" "$saved_manifest"
fi
cleanup() {
  rm -rf "$prefix"
  if [ -n "$saved_manifest" ]; then mv -f "$saved_manifest" "$manifest"; else rm -f "$manifest"; fi
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Install; DESTDIR from the caller's environment would move the tree elsewhere.
env -u DESTDIR "$cmake_bin" --install "$build_dir" --prefix "$prefix" >/dev/null
for program in holdem holdem-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
for module in libholdem_statistics.so libholdem_sound.so; do
  [ -f "$prefix/bin/$plugin_folder/$module" ] || fail "$module is not in bin/$plugin_folder"
done
for program in holdem holdem-cli; do
  [ ! -x "$prefix/bin/$program" ] || env -u LD_LIBRARY_PATH "$prefix/bin/$program" --version \
    >/dev/null || fail "the installed $program does not start"
done
# Every library of ours that the programs and modules need is found in the installed tree, by
# their own run paths, never in the build tree.
for file in "$prefix"/bin/holdem "$prefix"/bin/holdem-cli "$prefix/bin/$plugin_folder"/*.so; do
  [ -f "$file" ] || continue
  while read -r library arrow path _; do
    [ "$arrow" = "=>" ] || continue
    case $library in
      libholdem_*)
        case $path in
          "$prefix"/*) ;;
          *) fail "$(basename "$file") finds $library at $path, outside the installed tree" ;;
        esac
        ;;
    esac
  done < <(env -u LD_LIBRARY_PATH ldd "$file")
  ! env -u LD_LIBRARY_PATH ldd "$file" | grep -q 'not found' ||
    fail "$(basename "$file") needs a library that is not found: $(ldd "$file" | grep 'not found')"
done

# The launcher: no errors or warnings, starts bin/holdem, shows our icon.
desktop=$prefix/share/applications/$app_id.desktop
if [ -f "$desktop" ]; then
  report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
  [ -z "$report" ] || fail "desktop-file-validate: $report"
  exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$prefix/bin/$exec_program" ] || fail "Exec=$exec_program is not an installed program"
  grep -qxF "Icon=$app_id" "$desktop" || fail "the launcher's Icon is not $app_id"
  grep -qxF 'Categories=Game;CardGame;' "$desktop" || fail "the launcher's Categories are wrong"
else
  fail "share/applications/$app_id.desktop is not installed"
fi

# The metainfo: valid offline, and its id and launchable match the launcher.
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" >&2 || fail "appstreamcli validate failed"
  grep -qF "<id>$app_id</id>" "$metainfo" || fail "the metainfo id is not $app_id"
  grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
else
  fail "share/metainfo/$app_id.metainfo.xml is not installed"
fi

# The icons: the SVG, and for each size a PNG whose header gives that size.
icons=$prefix/share/icons/hicolor
[ -s "$icons/scalable/apps/$app_id.svg" ] || fail "the scalable icon is not installed"
png_signature=" 89 50 4e 47 0d 0a 1a 0a"
for size in "$@"; do
  png=$icons/${size}x${size}/apps/$app_id.png
  if [ ! -f "$png" ]; then
    fail "the ${size}x${size} icon is not installed"
    continue
  fi
  [ "$(od -An -tx1 -N8 "$png")" = "$png_signature" ] || fail "$png is not a PNG"
  # The IHDR chunk holds width and height as big-endian 32-bit numbers at bytes 16 to 23.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$width $height" = "$size $size" ] || fail "$png is ${width}x${height}, not ${size}x${size}"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed tree in a temporary prefix is complete and valid"
