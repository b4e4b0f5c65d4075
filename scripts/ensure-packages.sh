#!/usr/bin/env bash
# Installs the Debian packages among its arguments that are not installed yet (as root; else it
# prints the apt-get line to run and fails). Options before the packages go to apt-get install.
# Usage: scripts/ensure-packages.sh [--no-install-recommends] package...
set -euo pipefail
options=()
while [ $# -gt 0 ] && [ "${1#--}" != "$1" ]; do
  options+=("$1")
  shift
done
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages; run as root:"
  echo "  apt-get update && apt-get install -y ${options[*]} ${missing[*]}"
  exit 1
fi
echo "Installing: ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${options[@]}" "${missing[@]}" >/dev/null
