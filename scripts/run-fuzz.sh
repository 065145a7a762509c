#!/usr/bin/env bash
# Runs every libFuzzer target of a TAMARIN_FUZZ build for a bounded time:
#   scripts/run-fuzz.sh [BUILD_DIR]      (default: build-clang)
# configured with CC=clang CXX=clang++ scripts/build.sh -DTAMARIN_FUZZ=ON.
# FUZZ_SECONDS sets the time per target (default 60). Each target starts from
# a copy of its seed corpus (fuzz/corpus/NAME) in BUILD_DIR/fuzz-run/NAME, so
# the checkout is never written, with the dictionary fuzz/dict/NAME.dict when
# there is one. Fails on a crash, leak, undefined behaviour,
# time-out or allocation beyond the bound, naming the reproducer; prints the
# executions per second of every target at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-clang}" && pwd)
seconds=${FUZZ_SECONDS:-60}
timeout_per_input=10
memory_mb=2048

if ! grep -q '^TAMARIN_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "run-fuzz: $build is not a TAMARIN_FUZZ build; make one with" >&2
  echo "  CC=clang CXX=clang++ BUILD_DIR=$build scripts/build.sh -DTAMARIN_FUZZ=ON" >&2
  exit 2
fi

names=()
for corpus in "$root"/fuzz/corpus/*/; do
  names+=("$(basename "$corpus")")
done
targets=("${names[@]/#/fuzz_}")
cmake --build "$build" --target "${targets[@]}" >&2

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# The settings targets write a file per input: in memory where there is a
# tmpfs, since syncing each one to disk would be most of their time.
mkdir -p "$build/fuzz-run"
scratch_root=$build/fuzz-run
[[ -d /dev/shm && -w /dev/shm ]] && scratch_root=/dev/shm
scratch=$(mktemp -d "$scratch_root/tamarin-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

failed=()
speeds=()
for name in "${names[@]}"; do
  work=$build/fuzz-run/$name
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts" "$scratch/$name"
  cp -R "$root/fuzz/corpus/$name/." "$work/corpus/"
  log=$work/fuzz.log
  echo "== fuzz_$name: ${seconds}s from $(ls "$work/corpus" | wc -l) seeds (log: $log)" >&2
  dict=()
  [[ -f "$root/fuzz/dict/$name.dict" ]] && dict=(-dict="$root/fuzz/dict/$name.dict")
  status=0
  (cd "$work" && TMPDIR=$scratch/$name "$build/fuzz/fuzz_$name" \
      -max_total_time="$seconds" -timeout="$timeout_per_input" \
      -rss_limit_mb="$memory_mb" -malloc_limit_mb="$memory_mb" \
      -detect_leaks=1 -print_final_stats=1 \
      -artifact_prefix="$work/artifacts/" "${dict[@]}" corpus) >"$log" 2>&1 || status=$?
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  speeds+=("fuzz_$name: ${speed:-?} exec/s")
  if ((status != 0)); then
    failed+=("fuzz_$name")
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|ERROR: libFuzzer|fuzz check failed)' "$log" | head -n 5 >&2 || true
    reproducer=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
    echo "fuzz_$name FAILED (exit $status); reproducer: ${reproducer:-none written, see $log}" >&2
    [[ -n "$reproducer" ]] && echo "  rerun: $build/fuzz/fuzz_$name $reproducer" >&2
  fi
done

echo "== executions per second"
printf '%s\n' "${speeds[@]}"
if ((${#failed[@]})); then
  echo "run-fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
echo "run-fuzz: ${#names[@]} targets ran ${seconds}s each without a finding"
