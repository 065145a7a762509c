#!/usr/bin/env bash
# Installs the library to a scratch prefix, shared and static, and builds the
# program outside the tree (examples/standalone) against each with GCC and
# with clang through find_package(Tamarin); each program renders its form.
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
for kind in shared static; do
  for compiler in g++ clang++; do
    out="$scratch/standalone-$kind-$compiler"
    cmake -S "$root/examples/standalone" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" \
      -DCMAKE_PREFIX_PATH="$scratch/$kind" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
    cmake --build "$out" >"$out.log" 2>&1 || { cat "$out.log" >&2; exit 1; }
    if text=$(LD_LIBRARY_PATH="$scratch/$kind/lib" "$out/progress" --png "$out/progress.png") &&
       [[ "$text" == "75 % done." && -s "$out/progress.png" ]]; then
      echo "standalone ($kind library, $compiler): $text -> $out/progress.png"
    else
      echo "standalone ($kind library, $compiler) FAILED: ${text:-no output}" >&2
      status=1
    fi
  done
done
# pkg-config finds the shared library, too.
PKG_CONFIG_PATH="$scratch/shared/lib/pkgconfig" pkg-config --exists --print-errors tamarin
exit $status
