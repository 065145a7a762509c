#!/usr/bin/env bash
# Builds the test programs that run threads with ThreadSanitizer and runs
# their thread cases: threads and Synchronize, the thread timer and the
# controls that tick with it, the message queue and its timers, posts and
# wakes from other threads, the handle table and fonts used from several
# threads, the tray's bus watcher, the instance listener, two log writers and
# programs reaped in the background. Green means every case passed and no
# race was reported.
#   scripts/run-tsan.sh [BUILD_DIR]      (default: build-tsan; CC/CXX pick the compiler)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-tsan}
"$root/scripts/ensure-deps.sh"

# Program and the gtest filter of its cases that involve other threads.
cases=(
  "tests_core:Threads.*"
  "tests_routines:KELTimer32Test.*"
  "tests_controls:ClockTest.*:LedTest.*"
  "tests_user:MessageQueueTest.*"
  "tests_vcl:FormsTest.ProcessMessagesServesSynchronize"
  "tests_gdi:FontEngine.ConcurrentDrawingGivesTheSamePixels:Graphics.CanvasLockIsReentrantAndBlocksOtherThreads:Handles.TableIsSafeAcrossThreads"
  "tests_backend:SdlEventPumpTest.WakeFromAnotherThreadEndsAWait:SdlBackendTest.SdlInputReachesTheFormAndPostsWakeTheWait"
  "tests_tray:StatusNotifierTest.*"
  "tests_formsys:OnlyOne.ASecondInstanceCountsTwoBringsTheFirstBackAndEnds:OnlyOne.ThisProcessCountsTheOthersAndStaysWithoutAnExitAction"
  "tests_logview:*TwoWriters*"
  "tests_filemisc:FileExecuteTest.WaitingEndsWhenTheProgramHasRunAndAProgramNotWaitedForLeavesNoZombie"
)
programs=()
for entry in "${cases[@]}"; do programs+=("${entry%%:*}"); done

cmake -S "$root" -B "$build" -G Ninja -DTAMARIN_TSAN=ON -DTAMARIN_BUILD_BENCH=OFF >&2
cmake --build "$build" --target "${programs[@]}" >&2

display=()
if [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
  display=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
# A report fails the program (exit code 66) even when every test passed.
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=0:exitcode=66:second_deadlock_stack=1}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export TAMARIN_SOURCE_DIR=$root

failed=()
for entry in "${cases[@]}"; do
  program=${entry%%:*}
  filter=${entry#*:}
  echo "== $program --gtest_filter=$filter" >&2
  log=$build/tsan-$program.log
  status=0
  "${display[@]}" "$build/tests/$program" --gtest_brief=1 --gtest_filter="$filter" >"$log" 2>&1 || status=$?
  cat "$log"
  # A filter that no longer matches must not pass silently.
  if ((status != 0)) || grep -q 'PASSED  \] 0 tests' "$log"; then
    failed+=("$program")
  fi
done
if ((${#failed[@]})); then
  echo "run-tsan: races or failures in: ${failed[*]}" >&2
  exit 1
fi
echo "run-tsan: ${#cases[@]} programs, no race reported"
