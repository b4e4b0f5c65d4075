#!/usr/bin/env bash
# Writes the zip a Windows user downloads: the nine programs, the font, README.txt and the
# licence texts of everything linked in, in one folder marrowick-win64.
# Usage: scripts/windows/package.sh <windows pack dir> <source dir of fetch.sh> <zip file>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pack=$1
src=$2
zip_file=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
stage=$(dirname "$zip_file")/zip-stage
rm -rf "$stage" "$zip_file"
folder=$stage/marrowick-win64
mkdir -p "$folder/licences"

programs=(assetdump canvasfit hexpeek huespan pngflip pngshrink romcarve swatchview texshrink)
for program in "${programs[@]}"; do cp "$pack/$program.exe" "$folder/"; done
cp "$pack/DejaVuSansMono.ttf" "$folder/"
# Text files with CR LF, as Windows editors expect.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
crlf "$here/README.txt" "$folder/README.txt"
crlf /usr/share/doc/fonts-dejavu-core/copyright "$folder/licences/DejaVu-fonts.txt"
crlf /usr/share/doc/libz-mingw-w64-dev/copyright "$folder/licences/zlib.txt"
crlf /usr/share/doc/mingw-w64-x86-64-dev/copyright "$folder/licences/mingw-w64-runtime.txt"
crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licences/gcc-runtime.txt"
for library in libpng1.6:libpng freetype:FreeType libsdl2:SDL2 libsdl2-ttf:SDL2_ttf; do
  tree=$(ls -d "$src/${library%%:*}"/*/ | head -1)
  crlf "$tree/debian/copyright" "$folder/licences/${library#*:}.txt"
done
(cd "$stage" && zip -q -r -X "$zip_file" marrowick-win64)
rm -rf "$stage"
echo "package: $zip_file ($(du -k "$zip_file" | cut -f1) KiB)"
