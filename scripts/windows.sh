#!/usr/bin/env bash
# The pack for 64-bit Windows: installs the cross compiler and wine (when missing), builds the
# libraries from Debian's source packages into a private prefix, cross-builds the programs and
# the tests, runs the tests under wine, compares the Windows programs with the Linux ones on the
# sample pack, and writes <build-dir>/marrowick-win64.zip.
# Usage: scripts/windows.sh [build-dir (build-win)] [Linux build-dir (build)]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-win}
linux_build=${2:-$root/build}
mkdir -p "$build"
build=$(cd "$build" && pwd)
here=$root/scripts/windows
start=$SECONDS
stage() { echo "windows: $1 ($((SECONDS - start)) s)"; }

packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  libz-mingw-w64-dev wine wine64 dpkg-dev cmake ninja-build fonts-dejavu-core zip)
"$root/scripts/ensure-packages.sh" --no-install-recommends "${packages[@]}"
stage "packages"

# The Linux programs and the sample generator, for the comparison.
"$root/scripts/setup.sh" "$linux_build" >/dev/null
stage "Linux build"

bash "$here/fetch.sh" "$build/src"
stage "sources"
bash "$here/deps.sh" "$build/src" "$build/deps"
stage "libraries"

# A private wine prefix; no window ever opens (the tests ask for no desktop).
unset DISPLAY WAYLAND_DISPLAY
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init >/dev/null 2>&1
  wineserver -w
fi
# One wine server for the test discovery, the tests and the comparison, not one per program.
wineserver -p 2>/dev/null || true  # (one may run already)
trap 'wineserver -k 2>/dev/null || true' EXIT
# Its background processes start with the first program; started here, they hold no test's
# output pipe open (GoogleTest's discovery would wait for it until its timeout).
wine cmd.exe /c exit >/dev/null 2>&1 </dev/null
stage "wine prefix"

cmake -S "$root" -B "$build/project" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DMARROWICK_WIN_DEPS="$build/deps" \
  >/dev/null
cmake --build "$build/project" -j "$(nproc)"
stage "cross build"

# The 20,000-file folder test only measures, and takes minutes under wine.
(cd "$build/project" && ctest --output-on-failure -j "$(nproc)" --repeat until-pass:2 \
  -E '^Paths\.ThousandsOfCaseVariantLookupsReadTheFolderOnce$')
stage "tests under wine"

# The real-window smoke tests of the Linux build, driving the Windows programs under wine on
# Xvfb (pixel for pixel against the same expected pictures). One at a time: the programs share
# one wine desktop, whose keyboard focus a second window would take.
# The wine server above started its desktop without a display; these tests need one that
# starts with each test's display.
wineserver -k 2>/dev/null || true
wineserver -w
(cd "$linux_build" && MARROWICK_LAUNCHER=wine MARROWICK_LAUNCHER_PACK="$build/project/pack" \
  ctest --output-on-failure --repeat until-pass:2 --no-tests=error \
  -R '^(RealWindow|PaletteViewerWindow|PaletteConverterWindow)\.')
stage "real windows under wine"

bash "$here/compare.sh" "$linux_build/pack" "$build/project/pack" \
  "$linux_build/samples/make_sample_pack" "$build/compare"
stage "comparison with Linux"

bash "$here/package.sh" "$build/project/pack" "$build/src" "$build/marrowick-win64.zip"
stage "zip"
