#!/usr/bin/env bash
# Runs every program of the pack on a fresh sample pack under valgrind's memcheck; any error
# or definite leak fails the run. Usage: memcheck.sh <pack folder> <make_sample_pack> <supp>
# It takes about a minute, so it runs only when MARROWICK_MEMCHECK=1 (.ci/run sets it) and
# counts as skipped otherwise.
set -euo pipefail
if [[ ${MARROWICK_MEMCHECK:-} != 1 ]]; then
  echo "skipped: runs with MARROWICK_MEMCHECK=1"
  exit 77
fi
programs=$1
make_sample_pack=$2
suppressions=$3

work=$(mktemp -d)
xvfb=""
cleanup() {
  if [[ -n $xvfb ]]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

pack=$work/pack
mkdir "$pack"
cp "$programs"/* "$pack"/
"$make_sample_pack" "$pack" >/dev/null

memcheck=(valgrind -q --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite
  --suppressions="$suppressions" --keep-debuginfo=yes)
failed=0

# run <expected status> <program> [args...]
run() {
  local expected=$1 program=$2 status=0
  shift 2
  "${memcheck[@]}" "$pack/$program" "$@" >"$work/out" 2>"$work/err" || status=$?
  if [[ $status -ne $expected ]]; then
    echo "FAIL: $program $* ended with $status (valgrind errors give 99), expected $expected"
    cat "$work/err"
    failed=1
  else
    echo "clean: $program $*"
  fi
}

run 0 romcarve
run 0 assetdump
run 0 assetdump 'decompile\PALETTE\PLAYPAL.2.D2P' trooa1
run 0 pngflip 'decompile\png\SPRITE\TROOA1.X1.PNG'
# A picture off its canvas, so that the canvas is rebuilt rather than left.
cp "$pack/decompile/png/SPRITE/TROOA1.X1-M.PNG" "$pack/decompile/png/SPRITE/SOULA0.X1.PNG"
run 0 canvasfit
run 0 canvasfit x 'trooa2-m'
run 0 pngshrink
run 0 texshrink
# The ends that leave early: no argument, a short raw level (the stream failure).
run 1 pngflip
head -c 100 "$pack/decompile/SPRITE/MEDIA0.X1.D2T" >"$work/short"
cp "$work/short" "$pack/decompile/SPRITE/MEDIA0.X1.D2T"
run 255 assetdump

# The raw ROM viewer needs a display: a virtual one, driven by keys.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "skipped: hexpeek (no Xvfb or xdotool)"
  exit $failed
fi
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 20 number <&"$displayfd" || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$number

"${memcheck[@]}" "$pack/hexpeek" >"$work/out" 2>"$work/err" &
viewer=$!
# lines <count> <tenths>: waits until the viewer, which prints one line per screen, has shown
# that many screens.
lines() {
  for _ in $(seq "$2"); do
    [[ $(wc -l <"$work/out") -ge $1 ]] && return 0
    sleep 0.1
  done
  return 1
}
# A key held long enough for the viewer to see it down; a press before the viewer waits is
# forgotten, so it is repeated until the next screen comes.
press() {
  for _ in $(seq 10); do
    xdotool windowfocus "$window"
    sleep 0.2
    xdotool keydown "$1"
    sleep 1
    xdotool keyup "$1"
    lines "$2" 30 && return 0
    kill -0 "$viewer" 2>/dev/null || return 0
  done
}
status=0
if lines 1 600 && window=$(timeout 60 xdotool search --sync --name '^Raw Rom Viewer$' | head -1); then
  press Right 2
  press Escape 3
fi
if kill -0 "$viewer" 2>/dev/null; then
  kill "$viewer"
  echo "FAIL: hexpeek did not end on Escape"
  failed=1
fi
wait "$viewer" || status=$?
if [[ $status -ne 0 || $(cat "$work/out") != $'done, OFFSET = 0\ndone, OFFSET = 1' ]]; then
  echo "FAIL: hexpeek ended with $status (valgrind errors give 99) after:"
  cat "$work/out" "$work/err"
  failed=1
else
  echo "clean: hexpeek"
fi
exit $failed
