#!/usr/bin/env bash
# Runs the Linux and the Windows programs (under wine) on two fresh copies of the sample pack,
# step by step: the README's road of a sprite, a single asset, the window programs' refusals
# and the stream failure. Every step's console lines and exit status, and at the end every file
# of the two packs, must be identical byte for byte.
# Only why a window cannot open is worded per system; it is matched as such.
# Usage: scripts/windows/compare.sh <linux pack dir> <windows pack dir> <make_sample_pack> <work dir>
set -euo pipefail
absolute() { (cd "$(dirname "$1")" && echo "$(pwd)/$(basename "$1")"); }
linux_pack=$(absolute "$1")
windows_pack=$(absolute "$2")
generator=$(absolute "$3")
rm -rf "$4"
mkdir -p "$4/elsewhere"
work=$(absolute "$4")

for side in linux windows; do
  mkdir -p "$work/$side/pack" "$work/$side/log"
  "$generator" "$work/$side/pack" >/dev/null
done
cp "$linux_pack"/* "$work/linux/pack/"
cp "$windows_pack"/*.exe "$work/windows/pack/"

steps=0
# step <program> [arguments...]: the same run on both sides, from another current directory.
step() {
  local program=$1
  shift
  steps=$((steps + 1))
  local log status
  for side in linux windows; do
    log=$work/$side/log/$steps
    echo "$program $*" >"$log.command"
    status=0
    if [ "$side" = linux ]; then
      (cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY \
        "$work/linux/pack/$program" "$@" >"$log.out" 2>"$log.err" </dev/null) || status=$?
    else
      (cd "$work/elsewhere" && MARROWICK_HEADLESS=1 \
        wine "$work/windows/pack/$program.exe" "$@" >"$log.out" 2>"$log.err" </dev/null) || status=$?
    fi
    echo "$status" >"$log.status"
  done
}

# The road of a sprite through the pack, as the README tells it.
step romcarve
step assetdump
step assetdump 'decompile\PALETTE\PLAYPAL.2.D2P' 'C:\work\bin\trooa1.txt'
step canvasfit
step pngshrink
step texshrink
step pngflip 'decompile\png\SPRITE\TROOA1.X1.PNG'
step assetdump 'decompile\PALETTE\GBAPAL.D2P' TITLEPIC
# Refusals of the window programs: no argument, a file that is not there, a short palette.
step swatchview
step swatchview 'decompile\PALETTE\NONE.D2P'
step huespan 'bin\playpal.txt'
step hexpeek missing.gba
step pngflip 'nothing.png'
# The stream failure: a raw image shorter than its picture needs.
for side in linux windows; do
  head -c 100 "$work/$side/pack/decompile/IMAGE/TITLEPIC.D2I" >"$work/$side/short"
  mv "$work/$side/short" "$work/$side/pack/decompile/IMAGE/TITLEPIC.D2I"
done
step assetdump 'decompile\PALETTE\PLAYPAL.1.D2P' TITLEPIC
step assetdump

# The programs themselves differ; every other file must not.
for side in linux windows; do
  (cd "$work/$side/pack" && find . -type f ! -name '*.exe' -print0 | sort -z |
    while IFS= read -r -d '' file; do
      case "$file" in ./assetdump | ./canvasfit | ./hexpeek | ./huespan | ./pngflip | ./pngshrink | \
        ./romcarve | ./swatchview | ./texshrink) continue ;; esac
      echo "$(sha1sum <"$file" | cut -c1-40) $file"
    done) >"$work/$side/files"
done

# The one line that differs by design: why there is no display names each system's own reason.
sed -i 's/no display (the window station is not visible, or MARROWICK_HEADLESS is set)/no display (neither DISPLAY nor WAYLAND_DISPLAY is set)/' \
  "$work/windows/log/"*.err
if diff -r "$work/linux/log" "$work/windows/log" >"$work/log.diff" &&
  diff "$work/linux/files" "$work/windows/files" >"$work/files.diff"; then
  echo "compare: $steps steps, $(wc -l <"$work/linux/files") files: Linux and Windows agree"
else
  echo "compare: Linux and Windows differ:" >&2
  cat "$work/log.diff" "$work/files.diff" 2>/dev/null | head -40 >&2
  exit 1
fi
