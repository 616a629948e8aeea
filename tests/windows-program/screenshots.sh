#!/usr/bin/env bash
# Screenshots of the Windows program under wine in a private X session with openbox, for looking
# at: the main window, a task under the pointer, About, and the "Component is missing." box.
#   screenshots.sh CROSS_BUILD_DIR OUT_DIR [DPI]     (DPI 96 by default; 144 is 150 %)
set -euo pipefail
build=${1:?usage: screenshots.sh CROSS_BUILD_DIR OUT_DIR [DPI]}
out=${2:?usage: screenshots.sh CROSS_BUILD_DIR OUT_DIR [DPI]}
dpi=${3:-96}
here=$(cd "$(dirname "$0")" && pwd)
xsession=$here/../support/xsession
mkdir -p "$out"
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
trap '"$(dirname "$wine")/wineserver" -k 2>/dev/null || true; "$xsession" stop "$work/x"; rm -rf "$work"' EXIT
"$xsession" start "$work/x" >/dev/null
DISPLAY=$(cat "$work/x/display")
export DISPLAY
"$here/../win32/wine-run" create "$WINEPREFIX" >/dev/null
if ((dpi != 96)); then
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  "$wine" reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  "$(dirname "$wine")/wineserver" -w
fi

install="$WINEPREFIX/drive_c/Korvalen Vorerer"
mkdir -p "$install"
cp "$build/windows/korvalen-vorerer.exe" "$here/../../packaging/Option.ini" "$install/"
"$wine" "$build/tools/standin-component/standin-component.exe" --install 'C:\Korvalen Vorerer'
rm -f "$install/DiscEraser.exe"

window_of() {
  for _ in $(seq 600); do
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [[ -n $id ]] && {
      echo "$id"
      return
    }
    sleep 0.1
  done
  echo "screenshots: no window '$1'" >&2
  exit 1
}
shoot() {
  local name=$1 id=$2
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$name.png"
  echo "$out/$name.png"
}

(cd "$work" && "$wine" 'C:\Korvalen Vorerer\korvalen-vorerer.exe' &)
main=$(window_of 'Korvalen Vorerer V1.8')
scale=$(awk "BEGIN { print $dpi / 96 }")
at() { awk "BEGIN { printf \"%d\", $1 * $scale }"; }
shoot "main-$dpi" "$main"
eval "$(xdotool getwindowgeometry --shell "$main")"
# The client area sits inside the skin's frame: 4 at the sides, 30 at the top, at 96 dpi.
left=$((X + $(at 4))) top=$((Y + $(at 30)))
xdotool mousemove $((left + $(at 43))) $((top + $(at 171))) click 1
xdotool mousemove $((left + $(at 274))) $((top + $(at 109)))
shoot "iso-hover-$dpi" "$main"
xdotool mousemove $((left + $(at 621))) $((top + $(at 54))) click 1
about=$(window_of About)
shoot "about-$dpi" "$about"
xdotool key Return
sleep 1
xdotool mousemove $((left + $(at 43))) $((top + $(at 246))) click 1
xdotool mousemove $((left + $(at 274))) $((top + $(at 109))) click 1
box=$(window_of 'Component is missing\.')
shoot "missing-$dpi" "$box"
