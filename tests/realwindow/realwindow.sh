#!/usr/bin/env bash
# The built program in a real X window, driven with the mouse as a user
# would: Calc from the menu bar, then File > Print Memory and File > Print
# Lisp File, each confirmation dismissed with Return, then File > Exit; the
# two files must hold the default design and the program must end. The
# window, with its frame, must open centred on the screen and stay where it
# was mapped.
# Usage: realwindow.sh PROGRAM [openbox]. With openbox the X server has a
# real window manager, which puts a frame with a title bar around the
# window; without it the window has none. Exit status 77 (skipped) when
# Xvfb, or the window manager asked for, is missing.
set -uo pipefail
program=$(realpath "$1")
wm=${2:-}
if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is missing (scripts/install-deps test installs it): skipped"
  exit 77
fi
if [[ -n $wm ]] && ! command -v "$wm" >/dev/null; then
  echo "$wm is missing (scripts/install-deps test installs it): skipped"
  exit 77
fi
for tool in xdotool xwininfo xprop xev; do
  command -v $tool >/dev/null || { echo "$tool is missing (scripts/install-deps test installs it)"; exit 1; }
done

work=$(mktemp -d)
xvfb=
app=
manager=
spy=
cleanup() {
  [[ -n $app ]] && kill -9 "$app" 2>/dev/null
  [[ -n $spy ]] && kill "$spy" 2>/dev/null
  [[ -n $manager ]] && kill "$manager" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  if [[ -s $work/program.log ]]; then
    echo "--- the program's output:" >&2
    cat "$work/program.log" >&2
  fi
  exit 1
}

# retry SECONDS COMMAND...: runs the command until it succeeds, at most that long
retry() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# A display of its own, on a number that no other X server uses.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
retry 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

if [[ -n $wm ]]; then
  "$wm" >"$work/wm.log" 2>&1 &
  manager=$!
  # A window manager announces itself on the root window when it is ready.
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  retry 10 wm_ready || fail "$wm did not start: $(cat "$work/wm.log")"
fi

# Every change of the root window's children (the program's top-level
# window, or the window manager's frame around it), recorded from before the
# program starts; ready once it has seen a mark set on the root window.
xev -root -event substructure -event property >"$work/root-events" 2>&1 &
spy=$!
spy_ready() {
  xprop -root -f ZAVOK_SPY_MARK 8s -set ZAVOK_SPY_MARK 1
  grep -q ZAVOK_SPY_MARK "$work/root-events"
}
retry 10 spy_ready || fail "xev did not start"

# The visible top-level windows of the program, apart from its main window.
others() { xdotool search --onlyvisible --classname '^zavok$' 2>/dev/null | grep -vx "$main"; }
one_other() { other=$(others) && [[ $(wc -l <<<"$other") == 1 ]]; }
no_other() { ! others >/dev/null; }
main_window() {
  kill -0 "$app" 2>/dev/null || fail "the program ended before its window was shown"
  main=$(xdotool search --onlyvisible --name '^ZAVOK$' 2>/dev/null | head -1) && [[ -n $main ]]
}

# The menu bar at the top of the window, with the default font (DejaVu Sans
# from scripts/install-deps): File spans about x 6 to 38, Calc 38 to 78 and
# Help 78 to 118, all 19 pixels high. Points in the middle of the words.
click_in_menu_bar() { xdotool mousemove --window "$main" "$1" 9 click 1; }
calc() { click_in_menu_bar 57; }

# File drop-down: Print Memory, Print Lisp File, Exit, in equal rows.
choose_from_file() {
  local row=$1 X Y WIDTH HEIGHT SCREEN WINDOW
  click_in_menu_bar 20
  retry 10 one_other || fail "the File menu did not open"
  eval "$(xdotool getwindowgeometry --shell "$other")"
  xdotool mousemove $((X + WIDTH / 3)) $((Y + (2 * row + 1) * HEIGHT / 6)) click 1
}

# The information message of a File command: a box titled ZAVOK, closed with Return.
dismiss_message() {
  retry 20 one_other || fail "no message after $1"
  [[ $(xdotool getwindowname "$other") == ZAVOK ]] || fail "the window after $1 is not a ZAVOK message"
  xdotool windowfocus --sync "$other" key Return
  retry 10 no_other || fail "the message after $1 did not close on Return"
}

# The file's lines, each ending in CR LF: none may lack the CR or the LF.
lines_with_crlf() {
  local file=$1 lines crlf
  lines=$(tr -cd '\n' <"$file" | wc -c)
  crlf=$(grep -c $'\r$' "$file")
  [[ $lines == "$crlf" && $(tail -c 1 "$file" | od -An -c | tr -d ' ') == '\n' ]] || fail "$file does not end every line in CR LF"
  echo "$lines"
}

# The window with its frame, in screen pixels: X Y WIDTH HEIGHT. The frame's
# extents (left, right, top, bottom) are those the window manager set; none
# without one.
frame_geometry() {
  local x y width height extents left=0 right=0 top=0 bottom=0
  read -r x y width height < <(xwininfo -id "$main" | awk -F: '
    /Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2}
    /Width/ {w = $2} /Height/ {h = $2} END {print x, y, w, h}')
  extents=$(xprop -id "$main" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
  [[ -n $extents ]] && IFS=', ' read -r left right top bottom <<<"$extents"
  echo $((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))
}

# Centred on the screen within 2 pixels, and nothing above or left of it.
check_centred() {
  local x y width height screen_width screen_height
  read -r x y width height < <(frame_geometry)
  read -r screen_width screen_height < <(xwininfo -root | awk -F: '/Width/ {w = $2} /Height/ {h = $2} END {print w, h}')
  local dx=$((2 * x + width - screen_width)) dy=$((2 * y + height - screen_height))
  echo "frame ${width}x$height at $x,$y: centre $((dx / 2)),$((dy / 2)) pixels from the screen's"
  ((dx >= -4 && dx <= 4 && dy >= -4 && dy <= 4)) || fail "the frame is not centred on the screen"
  ((x >= 0 && y >= 0)) || fail "the frame reaches above or left of the screen"
}

# The top-level window (the frame, under a window manager) was never moved
# after it was mapped: it appeared where it stays.
check_not_moved() {
  local top parent root
  top=$(printf '0x%x' "$main")
  while :; do
    read -r root parent < <(xwininfo -children -id "$top" | awk '
      /Root window id/ {r = $4} /Parent window id/ {p = $4} END {print r, p}')
    [[ $parent == "$root" ]] && break
    top=$parent
  done
  awk -v window="$top," '
    /^[A-Za-z]/ {kind = $1; next}
    /^ +event / && $4 == window {
      if (kind == "ConfigureNotify") { if (mapped && $5 != at) moved = 1; if (!mapped) at = $5 }
      if (kind == "MapNotify") mapped = 1
    }
    END {exit !(mapped && !moved)}' "$work/root-events" || fail "the window moved after it was mapped"
}

mkdir "$work/cwd"
cd "$work/cwd"
"$program" >"$work/program.log" 2>&1 &
app=$!
retry 30 main_window || fail "no window named ZAVOK"
check_centred

calc
choose_from_file 0
dismiss_message "File > Print Memory"
choose_from_file 1
dismiss_message "File > Print Lisp File"

memorial=ZAVOK-Memorial.txt
lisp=ZAVOK-PrintL.txt
[[ -f $memorial ]] || fail "no $memorial"
[[ -f $lisp ]] || fail "no $lisp"
[[ $(lines_with_crlf "$memorial") == 65 ]] || fail "$memorial has not 65 lines"
[[ $(lines_with_crlf "$lisp") == 13 ]] || fail "$lisp has not 13 lines"
# Calc ran before the files were written: they hold the default design.
[[ $(sed -n 38p "$memorial") == $'  Nb = 13\r' ]] || fail "$memorial line 38 is not Nb 13: did Calc run?"
[[ $(head -1 "$lisp") == $' 150 \r' ]] || fail "$lisp does not begin with 150: did Calc run?"
[[ $(sed -n 10p "$lisp") == $' 13 \r' ]] || fail "$lisp line 10 is not 13"

check_not_moved
choose_from_file 2
for ((i = 0; i < 100; i++)); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$app" 2>/dev/null && fail "the program still runs 5 s after File > Exit"
wait "$app"
status=$?
app=
((status == 0)) || fail "the program ended with status $status"
echo "PASS${wm:+ under $wm}: centred, not moved, Calc, both files written and checked, the program ended after File > Exit"
