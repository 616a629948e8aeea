#!/usr/bin/env bash
# Screenshots of the demo windows in a private X session with openbox: skinned, skinned with the
# pointer on the message box's button, and plain.
#   screenshot.sh DEMO OUT_DIR     (DEMO: the built skin_demo)
set -euo pipefail
demo=${1:?usage: screenshot.sh DEMO OUT_DIR}
out=${2:?usage: screenshot.sh DEMO OUT_DIR}
here=$(cd "$(dirname "$0")" && pwd)
xsession=$here/../../support/xsession
mkdir -p "$out"
session=$(mktemp -d)
trap '"$xsession" stop "$session"; rm -rf "$session"' EXIT
"$xsession" start "$session" >/dev/null
export DISPLAY
DISPLAY=$(cat "$session/display")

shoot() {
  local name=$1
  shift
  "$demo" --quit-after 6000 "$@" &
  local pid=$!
  # Ready once the message box, the last window shown, is on the screen.
  for _ in $(seq 100); do
    xdotool search --name '^Component is missing\.$' >/dev/null 2>&1 && break
    sleep 0.05
  done
  sleep 0.5
  if [[ $name == *hover* ]]; then
    box=$(xdotool search --name '^Component is missing\.$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$box")"
    # The OK button sits at the box's lower right.
    xdotool mousemove $((X + WIDTH - 50)) $((Y + HEIGHT - 22))
    sleep 0.4
  fi
  import -window root "$out/$name.png"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$out/$name.png"
}

shoot skinned
shoot skinned-hover
shoot plain --plain
