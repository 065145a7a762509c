#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default: build). `--target NAME` builds
# only that target (and what it needs); other arguments go to cmake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
target=()
configure=()
while (($# > 0)); do
  if [[ "$1" == --target && $# -ge 2 ]]; then
    target=(--target "$2")
    shift 2
  else
    configure+=("$1")
    shift
  fi
done
"$root/scripts/ensure-deps.sh"
cmake -S "$root" -B "$build" -G Ninja "${configure[@]}" >&2
cmake --build "$build" "${target[@]}" >&2
