#!/usr/bin/env bash
# Debian's source packages of the libraries the Windows build links, unpacked into $1 (src).
# A private source list and state keep the machine's own apt lists untouched.
set -euo pipefail
mkdir -p "$1"
src=$(cd "$1" && pwd)
apt_dir=$src/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
# The archive the machine itself uses, as deb-src.
uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
  grep -oE '^(URIs:|deb) +[a-z]+://[^ ]+' | grep -v security | head -1 | awk '{print $2}' || true)
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
  "${uri:-http://deb.debian.org/debian} $suite main" >"$apt_dir/sources.list"
apt_opts=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/parts"
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o APT::Sandbox::User=root -qq)
cd "$src"
missing=()
for package in libpng1.6 freetype libsdl2 libsdl2-ttf googletest; do
  # One folder per package: its unpacked tree is "$src/$package/<name>-<version>".
  ls -d "$src/$package"/*/ >/dev/null 2>&1 || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
apt-get "${apt_opts[@]}" update
pids=()
for package in "${missing[@]}"; do
  # Unpacked aside and moved in whole, so that an interrupted run leaves no half tree. apt has
  # checked the files against the archive's signed index; the uploader's signature is not.
  (rm -rf "$package" "$package.part" && mkdir -p "$package.part" && cd "$package.part" &&
    apt-get "${apt_opts[@]}" source --download-only "$package" >/dev/null &&
    dpkg-source --no-check -x ./*.dsc >/dev/null && cd .. && mv "$package.part" "$package") &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
