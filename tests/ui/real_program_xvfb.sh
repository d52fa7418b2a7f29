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

# The visible windows whose title matches; waits until there are $2 of them.
windows() {
  for _ in {1..100}; do
    local found
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)
    if [[ $(grep -c . <<<"$found") -eq $2 ]]; then
      echo "$found"
      return
    fi
    sleep 0.1
  done
  echo "expected $2 visible windows named $1" >&2
  return 1
}

# On the X server, whatever platform the other window tests are told to use.
QT_QPA_PLATFORM=xcb "$program" &
pid=$!
main=$(windows '^ZAVOK$' 1)

# Places in the window of the default font's menu captions: the menu bar
# (File, Calc) and the File drop-down below it (Print Lisp File, Exit). A
# drop-down's window bears the application's name.
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; }
choose_from_file() {
  click 20 9
  windows '^zavok$' 1 >/dev/null
  click 40 "$1"
}

click 57 9
choose_from_file 52
box=$(windows '^ZAVOK$' 2 | grep -v "^$main\$")
xdotool windowfocus --sync "$box" key Return
windows '^ZAVOK$' 1 >/dev/null

# Drawing data: B, L, bc, lc, hc, h, d, øb and øl in cm, Nb, Nl, sb, sl.
values=$(tr -d '\r' <ZAVOK-PrintL.txt | xargs)
if [[ "$values" != "150 200 30 40 110 35 30 1 1 13 17 16 9" ]]; then
  echo "ZAVOK-PrintL.txt holds: $values" >&2
  exit 1
fi

choose_from_file 74
for _ in {1..100}; do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
wait "$pid"
