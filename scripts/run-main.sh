#!/usr/bin/env bash
# The main job: builds the tamarin command and runs it (default: dump the example form).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
if (($# == 0)); then set -- dump "$root/examples/Sample.tfm"; fi
exec "${BUILD_DIR:-$root/build}/apps/tamarin" "$@"
