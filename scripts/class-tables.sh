#!/usr/bin/env bash
# Writes every registered class's published table (`tamarin classes NAME`:
# Name: Type = Default, in order) to one file, so that two builds can be
# compared with diff. Usage: scripts/class-tables.sh OUT [TAMARIN_COMMAND]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: class-tables.sh OUT [TAMARIN_COMMAND]}
tamarin=${2:-${BUILD_DIR:-$root/build}/apps/tamarin}
{
  for cls in $("$tamarin" classes); do
    echo "== $cls"
    "$tamarin" classes "$cls"
  done
} > "$out"
