#!/usr/bin/env bash
# Sets up, builds and runs every test. Usage: scripts/test.sh [build-dir] [extra cmake args...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
"$root/scripts/setup.sh" "$build" "$@"
cd "$build"
# A failing test is run once more before it counts: the real-window tests drive Xvfb and
# xdotool, which can miss an event on a loaded machine; a real fault fails both times.
ctest --output-on-failure -j "$(nproc)" --repeat until-pass:2
