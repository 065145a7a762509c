#!/usr/bin/env bash
# Installs the library to a scratch prefix, shared and static, and builds the
# program outside the tree (examples/standalone) against each with GCC and
# with clang through find_package(Tamarin), and once more with the tree
# inside its build (add_subdirectory); each program renders its form.
# BUILD_DIR (default: build) is the configured shared build to install from.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
scratch=${CHECK_DIR:-$root/build-install}
rm -rf "$scratch"
mkdir -p "$scratch"

cmake --install "$build" --prefix "$scratch/shared" >/dev/null
cmake -S "$root" -B "$scratch/static-build" -G Ninja -DTAMARIN_SHARED=OFF -DTAMARIN_BUILD_TESTS=OFF \
  -DTAMARIN_BUILD_APPS=OFF -DTAMARIN_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$scratch/static-build" >/dev/null
cmake --install "$scratch/static-build" --prefix "$scratch/static" >/dev/null

status=0
# standalone NAME DIR [cmake arguments...]: configures, builds and runs one.
standalone() {
  local name=$1 out=$2
  shift 2
  cmake -S "$root/examples/standalone" -B "$out" -G Ninja "$@" >"$out.log" 2>&1 &&
    cmake --build "$out" >>"$out.log" 2>&1 || { cat "$out.log" >&2; exit 1; }
  local text
  if text=$(LD_LIBRARY_PATH="$scratch/shared/lib:$scratch/static/lib" "$out/progress" --png "$out/progress.png") &&
     [[ "$text" == "75 % done." && -s "$out/progress.png" ]]; then
    echo "standalone ($name): $text -> $out/progress.png"
  else
    echo "standalone ($name) FAILED: ${text:-no output}" >&2
    status=1
  fi
}
for kind in shared static; do
  for compiler in g++ clang++; do
    standalone "$kind library, $compiler" "$scratch/standalone-$kind-$compiler" \
      -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_PREFIX_PATH="$scratch/$kind" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  done
done
standalone "the tree through add_subdirectory" "$scratch/standalone-subdirectory" \
  -DTAMARIN_SOURCE_DIR="$root" -DCMAKE_BUILD_TYPE=Release
# pkg-config finds the shared library, too.
PKG_CONFIG_PATH="$scratch/shared/lib/pkgconfig" pkg-config --exists --print-errors tamarin
exit $status
