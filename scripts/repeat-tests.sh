#!/usr/bin/env bash
# Runs every test program of the build folder N times, with twice as many parallel jobs as the
# machine has cores, so that a test that passes only when the machine is idle, or only by luck of
# timing, fails here. A program stops repeating at its first failure; at the end each program
# that failed is printed with how it failed (its status and the failing lines of its output).
#
#   bash scripts/repeat-tests.sh [--load] N [REGEX]
#
# --load keeps every core busy beside the tests, as other work on a family's older machine does:
# one busy loop per core (SUITE_LOAD_WORKERS sets how many), started before the first test and
# stopped when the sweep ends, however it ends. Each loop also ends on its own once this script
# is gone, so not even a killed sweep leaves one running.
# REGEX limits the programs (as ctest -R), SUITE_REPEAT_EXCLUDE leaves out those it matches (as
# ctest -E). The build folder (build/, or SUITE_BUILD_DIR) must
# hold a build with the tests; SUITE_JOBS sets the parallel jobs instead. The whole output of
# every failing run is kept in <build>/repeat-tests/.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: $0 [--load] N [REGEX]   (N: how many times each test program runs)" >&2
  exit 2
}
load=0
if [ "${1:-}" = --load ]; then
  load=1
  shift
fi
if [ $# -lt 1 ] || [ $# -gt 2 ]; then usage; fi
runs=$1
case $runs in '' | *[!0-9]* | 0) usage ;; esac
regex=${2:-}

build=${SUITE_BUILD_DIR:-build}
if [ ! -f "$build/CTestTestfile.cmake" ]; then
  echo "$build holds no tests: build with -DSUITE_BUILD_TESTS=ON first" >&2
  exit 2
fi
jobs=${SUITE_JOBS:-$((2 * $(nproc)))}
out="$build/repeat-tests"
mkdir -p "$out"
log="$out/$(date -u +%Y%m%dT%H%M%SZ).log"

args=(--test-dir "$build" -j "$jobs" --repeat "until-fail:$runs" --output-on-failure
  --no-tests=error)
[ -n "$regex" ] && args+=(-R "$regex")
exclude=${SUITE_REPEAT_EXCLUDE:-}
[ -n "$exclude" ] && args+=(-E "$exclude")

# The load: a busy loop per core. Each asks now and then whether this script still runs and ends
# when it does not; the mark in its environment lets the sweep's own tests find them.
load_pids=()
stop_load() {
  [ ${#load_pids[@]} -gt 0 ] || return 0
  kill "${load_pids[@]}" 2>/dev/null || true
  wait "${load_pids[@]}" 2>/dev/null || true
  load_pids=()
}
# CTest runs in the background, in a process group of its own, so that a signal to the sweep
# reaches this script at once; the sweep ends CTest and its tests (CTest does not pass a signal
# on to them), then the load.
runner=
stop() {
  [ -z "$runner" ] || kill -TERM -- "-$runner" 2>/dev/null || true
  [ -z "$runner" ] || wait "$runner" 2>/dev/null || true
  stop_load
}
trap stop_load EXIT
trap 'stop; exit 130' INT
trap 'stop; exit 143' TERM
load_note=
if [ "$load" = 1 ]; then
  workers=${SUITE_LOAD_WORKERS:-$(nproc)}
  case $workers in '' | *[!0-9]* | 0) usage ;; esac
  load_mark="$$-$(date +%s%N)"
  for _ in $(seq "$workers"); do
    SUITE_LOAD_WORKER=$load_mark bash -c '
      while kill -0 "$1" 2>/dev/null; do
        for ((i = 0; i < 200000; i++)); do :; done
      done' busy-loop $$ &
    load_pids+=($!)
  done
  load_note=", beside $workers busy loops"
  export SUITE_LOAD_MARK=$load_mark
fi

shown=$regex
[ ${#shown} -le 100 ] || shown="${shown:0:97}..."
echo "Each test program up to $runs times, $jobs at once${shown:+, those matching $shown}${exclude:+, but those matching $exclude}$load_note; log: $log"
start=$(date +%s)
status=0
setsid ctest "${args[@]}" >"$log" 2>&1 &
runner=$!
# wait returns early when a signal arrives; then the trap has ended the sweep.
wait "$runner" || status=$?
runner=
stop_load
elapsed=$(($(date +%s) - start))

total=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#' "$log" || true)
failed=$(grep -E '^ *([0-9]+/[0-9]+ )?Test +#[0-9]+: .*(\*\*\*|\(SEGFAULT\)|\(Subprocess aborted\)|\(Child aborted\)|\(Timeout\)|Exception)' "$log" |
  grep -v '\*\*\*Skipped' || true)

if [ -z "$failed" ] && [ "$status" -eq 0 ]; then
  echo "All $total programs passed all $runs runs ($elapsed s)."
  exit 0
fi

echo "Programs that failed (of $total, in $elapsed s):"
# Each failed program once: its status line, then what its output says failed (GoogleTest's
# failures, a crash, a time-out), from the block ctest prints after that line.
awk '
  function flush() {
    if (name != "" && !(name in shown)) {
      shown[name] = 1
      print "  " status
      n = split(body, lines, "\n")
      kept = 0
      for (i = 1; i <= n && kept < 40; i++) {
        if (lines[i] ~ /: Failure/) {
          # The failing line and what GoogleTest says of it.
          for (j = 0; j <= 3 && i + j <= n; j++) print "      " lines[i + j]
          kept += 4; i += 3
        } else if (lines[i] ~ /(\[  FAILED  \]|Segmentation|Aborted|[Tt]imed? ?out|FATAL|Fatal|terminate called)/) {
          print "      " lines[i]; kept++
        }
        if (lines[i] ~ /^\[ RUN      \]/) running = lines[i]
      }
      # A crash or a time-out names no failure: the case it was in.
      if (kept == 0 && running != "") print "      in " running
    }
    running = ""
    name = ""; body = ""
  }
  # The line of a repeat has no count in front; the last run of a program has one.
  /^ *([0-9]+\/[0-9]+ )?Test +#[0-9]+: / {
    flush()
    if ($0 ~ /(\*\*\*|\(SEGFAULT\)|\(Subprocess aborted\)|\(Child aborted\)|\(Timeout\)|Exception)/ &&
        $0 !~ /\*\*\*Skipped/) {
      status = $0; sub(/^ */, "", status)
      name = $0; sub(/^.*Test +#[0-9]+: /, "", name); sub(/ .*/, "", name)
    }
    next
  }
  /^ *Start +[0-9]+: / { flush(); next }
  name != "" { body = body "\n" $0 }
  END { flush() }
' "$log"
echo "Whole output: $log"
exit 1
