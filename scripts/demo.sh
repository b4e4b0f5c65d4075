#!/usr/bin/env bash
# Sets up, builds and runs the tests of what exists so far.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/test.sh" "$root/build"
