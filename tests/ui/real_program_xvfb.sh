#!/usr/bin/env bash
# The real program on a virtual X server, driven with the mouse as a user
# drives it: Calc in the menu bar, then File > Print Lisp File, whose file
# must hold the bars of that Calc, then File > Exit, which must end the
# program. Usage: real_program_xvfb.sh path/to/zavok
set -euo pipefail
program=$(realpath "$1")
if [[ -z "${ZAVOK_UNDER_XVFB:-}" ]]; then
  ZAVOK_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# On the X server, whatever platform the other window tests are told to use.
QT_QPA_PLATFORM=xcb "$program" &
pid=$!

window=$(timeout 20 xdotool search --sync --name '^ZAVOK$' | head -n 1)
# Places in the window of the default font's menu captions: the menu bar
# (File, Calc) and the File drop-down below it (Print Lisp File, Exit).
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.5
}
click 57 9
click 20 9
click 40 52
xdotool key Return  # closes the information message
sleep 0.5

# Drawing data: B, L, bc, lc, hc, h, d, øb and øl in cm, Nb, Nl, sb, sl.
values=$(tr -d '\r' < ZAVOK-PrintL.txt | xargs)
if [[ "$values" != "150 200 30 40 110 35 30 1 1 13 17 16 9" ]]; then
  echo "ZAVOK-PrintL.txt holds: $values"
  exit 1
fi

click 20 9
click 40 74
for _ in {1..50}; do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
wait "$pid"
