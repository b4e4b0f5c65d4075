#!/usr/bin/env bash
# Installs the Debian packages the pack needs (when missing), then configures and builds.
# Usage: scripts/setup.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true

packages=(cmake g++ make pkg-config libpng-dev zlib1g-dev libsdl2-dev libsdl2-ttf-dev
  libfontconfig-dev fonts-dejavu-core libgtest-dev libbenchmark-dev xvfb xdotool x11-utils
  imagemagick valgrind clang libclang-rt-14-dev)
"$root/scripts/ensure-packages.sh" "${packages[@]}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
