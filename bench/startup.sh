#!/usr/bin/env bash
# Measures the program's start, from launch to its main window shown, and
# its peak memory by then: bench/startup.sh BUILD_DIR [RUNS]
#
# 1. Under Qt's offscreen platform, with zavok_startup_probe: the steps of
#    the program's main, timed from just before the launch to the window's
#    first paint, with the peak resident memory from getrusage.
# 2. The real program under Xvfb (when Xvfb and xdotool are there): timed
#    from just before the launch until its window named ZAVOK is mapped, with
#    the peak resident memory of the process (VmHWM) at that moment.
# 3. The same under the openbox window manager on that X server (when openbox
#    is there), where the program asks for its frame before it shows the
#    window.
# Prints the median and the largest value of RUNS launches (default 11).
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-11}
scratch=$(mktemp -d)
xvfb= wm=
trap 'for pid in $wm $xvfb; do kill "$pid" 2>/dev/null; done; rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch
cd "$scratch"

# summary LABEL UNIT VALUE...: median and largest of the values
summary() {
  local label=$1 unit=$2
  shift 2
  sort -n <<<"$(printf '%s\n' "$@")" | awk -v label="$label" -v unit="$unit" \
    '{ v[NR] = $1 } END { printf "%-56s median %7.1f %s, largest %7.1f %s\n", label, v[int((NR + 1) / 2)], unit, v[NR], unit }'
}

ms=() mb=()
for ((i = 0; i < runs; i++)); do
  out=$(QT_QPA_PLATFORM=offscreen "$build/bench/zavok_startup_probe" "$(date +%s%N)")
  ms+=("$(awk '/^start to window shown:/ { print $5 }' <<<"$out")")
  mb+=("$(awk '/^peak memory:/ { print $3 }' <<<"$out")")
done
summary "offscreen, start to window shown" ms "${ms[@]}"
summary "offscreen, peak memory" MB "${mb[@]}"

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "Xvfb or xdotool missing: the real program was not measured"
  exit 0
fi
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for ((i = 0; i < 100; i++)); do
  [[ -s $scratch/display ]] && break
  sleep 0.05
done
export DISPLAY=":$(cat "$scratch/display")"
unset QT_QPA_PLATFORM

# real LABEL: the real program's start on the X server of DISPLAY
real() {
  local i start pid shown ms=() mb=()
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$build/ui/zavok" &
    pid=$!
    until xdotool search --onlyvisible --name '^ZAVOK$' >/dev/null 2>&1; do
      kill -0 "$pid" || { echo "the program ended before its window was shown"; exit 1; }
      if (($(date +%s%N) - start > 10000000000)); then echo "no window after 10 s"; exit 1; fi
    done
    shown=$(date +%s%N)
    ms+=("$(awk -v ns=$((shown - start)) 'BEGIN { print ns / 1e6 }')")
    mb+=("$(awk '/^VmHWM:/ { print $2 / 1024 }' "/proc/$pid/status")")
    kill "$pid"
    wait "$pid" || true
  done
  summary "$1, real program, start to window mapped" ms "${ms[@]}"
  summary "$1, real program, peak memory" MB "${mb[@]}"
}
real Xvfb

if ! command -v openbox >/dev/null || ! command -v xprop >/dev/null; then
  echo "openbox or xprop missing: the start under a window manager was not measured"
  exit 0
fi
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for ((i = 0; i < 100; i++)); do
  managed && break
  sleep 0.05
done
managed || { echo "openbox did not start"; exit 1; }
real "Xvfb with openbox"
