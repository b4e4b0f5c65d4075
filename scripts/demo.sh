#!/usr/bin/env bash
# Sets up and builds, lays out the pack folder demo/ with every program and the generated
# sample pack, and converts the sample's assets into PNG pictures with assetdump.
# demo/ is made afresh on every run. Usage: scripts/demo.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
demo=$root/demo

"$root/scripts/setup.sh" "$build"

rm -rf "$demo"
mkdir -p "$demo"
find "$build/pack" -maxdepth 1 -type f -executable -exec cp {} "$demo/" \;
"$build/samples/make_sample_pack" "$demo"

echo
echo "Running: demo/assetdump"
"$demo/assetdump"

echo
echo "The pictures are in $demo/decompile/png/:"
for folder in "$demo"/decompile/png/*/; do
  count=$(find "$folder" -maxdepth 1 -name '*.PNG' | wc -l)
  printf "  %-9s %3d PNG files\n" "$(basename "$folder")/" "$count"
done
echo "Open for example $demo/decompile/png/SPRITE/TROOA1.X1.PNG in any picture viewer."
