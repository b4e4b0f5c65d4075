#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (only the libraries and fuzz/) and runs each one, as
# many at once as there are cores, for a bounded time from a temporary copy of its seed corpus
# fuzz/corpus/<target>/.
# A crash, a hang, a leak or a sanitizer report fails the run; the input that caused it is kept
# in <build-dir>/findings/<target>/.
# Usage: scripts/fuzz.sh [build-dir]. Environment: FUZZ_SECONDS (per target, default 30),
# FUZZ_TIMEOUT (seconds one input may take before it counts as a hang, default 10).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-30}
timeout=${FUZZ_TIMEOUT:-10}

# libFuzzer's runtime is only recommended by clang's Debian packages.
if ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed"; then
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      libclang-rt-14-dev >/dev/null
  else
    echo "Missing package; run as root: apt-get install -y libclang-rt-14-dev"
    exit 1
  fi
fi
CC=clang CXX=clang++ "$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARROWICK_FUZZ=ON \
  -DMARROWICK_TESTS=OFF -DMARROWICK_BENCH=OFF

# A folder in memory where there is one: the readers that take paths rename files over and
# over, which a disk file system may flush each time.
work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

names=()
for binary in "$build"/fuzz/*; do
  [ -f "$binary" ] && [ -x "$binary" ] || continue
  name=$(basename "$binary")
  if [ ! -d "$root/fuzz/corpus/$name" ]; then
    echo "fuzz: $name has no seed corpus $root/fuzz/corpus/$name"
    exit 1
  fi
  names+=("$name")
done
if [ ${#names[@]} -eq 0 ]; then
  echo "fuzz: no targets built in $build/fuzz"
  exit 1
fi

start() {
  local name=$1
  mkdir -p "$work/$name/artifacts" "$work/$name/tmp"
  cp -r "$root/fuzz/corpus/$name" "$work/$name/corpus"
  TMPDIR=$work/$name/tmp "$build/fuzz/$name" "$work/$name/corpus" -max_total_time="$seconds" \
    -timeout="$timeout" -artifact_prefix="$work/$name/artifacts/" -print_final_stats=1 \
    >"$work/$name/log" 2>&1
}

# One target a core: with more targets than cores they run in batches, so each gets its time.
cores=$(nproc)
statuses=()
for ((first = 0; first < ${#names[@]}; first += cores)); do
  pids=()
  for ((i = first; i < first + cores && i < ${#names[@]}; ++i)); do
    start "${names[$i]}" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    status=0
    wait "$pid" || status=$?
    statuses+=("$status")
  done
done

failed=0
rm -rf "$build/findings"
for i in "${!names[@]}"; do
  name=${names[$i]}
  status=${statuses[$i]}
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name/log" | grep -o '[0-9]*$' || true)
  if [ "$status" -eq 0 ] && [ -z "$(ls -A "$work/$name/artifacts")" ]; then
    echo "fuzz: $name passed (${runs:-?} inputs in ${seconds}s)"
    continue
  fi
  failed=1
  mkdir -p "$build/findings/$name"
  cp -r "$work/$name/artifacts/." "$build/findings/$name/"
  echo "fuzz: $name FAILED (status $status); inputs kept in $build/findings/$name"
  tail -n 40 "$work/$name/log"
done
exit "$failed"
