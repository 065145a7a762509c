#!/usr/bin/env bash
# Builds everything and runs the test suite through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh" "$@"
jobs=$(nproc 2>/dev/null || echo 2)
# The window tests need a display: without one, a virtual one (Xvfb).
display=()
if [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
  display=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
"${display[@]}" ctest --test-dir "$build" --output-on-failure -j "$jobs"
