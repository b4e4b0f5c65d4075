#!/usr/bin/env bash
# Builds libpng, FreeType, SDL2, SDL2_ttf and GoogleTest for 64-bit Windows,
# static, from the unpacked Debian sources in $1 into the prefix $2. A library whose stamp
# matches its source version and this script is not built again.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$1
prefix=$2
mkdir -p "$prefix" "$src/build"
jobs=$(nproc)
zlib=/usr/x86_64-w64-mingw32/lib/libz.a
recipe=$(cat "$0" "$here/../../cmake/mingw-w64.cmake" | sha1sum | cut -c1-12)

tree() { ls -d "$src/$1"/*/ | head -1; }

# cmake_dep <stamp name> <source tree> [cmake arguments...]
cmake_dep() {
  local name=$1 tree=$2
  shift 2
  local stamp="$prefix/.stamp-$name" want
  want="$(basename "$tree") $recipe"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then return 0; fi
  local log="$src/build/$name.log"
  local start=$SECONDS
  rm -rf "$src/build/$name"
  if ! { cmake -S "$tree" -B "$src/build/$name" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/../../cmake/mingw-w64.cmake" -DMARROWICK_WIN_DEPS="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" &&
    cmake --build "$src/build/$name" -j "$jobs" &&
    cmake --install "$src/build/$name"; } >"$log" 2>&1; then
    echo "windows deps: $name failed, see $log" >&2
    tail -20 "$log" >&2
    return 1
  fi
  echo "$want" >"$stamp"
  echo "windows deps: $name built in $((SECONDS - start)) s"
}

png() {
  cmake_dep libpng "$(tree libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$zlib" -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include
}
freetype() {
  # Against zlib, not its own copy (the two clash at link time); nothing else.
  cmake_dep freetype "$(tree freetype)" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DZLIB_LIBRARY="$zlib" -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include
}
sdl2() {
  # Video and events only: the programs need a window, its input and message boxes.
  cmake_dep sdl2 "$(tree libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
    -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF \
    -DSDL_VULKAN=OFF -DSDL_RENDER_D3D=OFF
}
sdl2_ttf() {
  cmake_dep sdl2_ttf "$(tree libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF -DZLIB_LIBRARY="$zlib" -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include
}
gtest() {
  cmake_dep googletest "$(tree googletest)" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
}
# SDL2_ttf needs FreeType and SDL2; the rest build side by side.
pids=()
png & pids+=($!)
(
  freetype & ft=$!
  sdl2 & sd=$!
  wait $ft && wait $sd && sdl2_ttf
) & pids+=($!)
gtest & pids+=($!)
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
