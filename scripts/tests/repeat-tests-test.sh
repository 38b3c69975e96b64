#!/usr/bin/env bash
# The repeat sweep itself, on a build folder of three small programs: one that always passes,
# one that fails on its third run (as a race fails now and then) and one that crashes on its
# second. The sweep fails and names the two with how they failed; with one run each, it passes.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mkdir -p "$work/build"
cat >"$work/steady.sh" <<'SH'
echo "[ RUN      ] Steady.Passes"; echo "[       OK ] Steady.Passes"
SH
cat >"$work/racy.sh" <<'SH'
n=$(($(cat "$1" 2>/dev/null || echo 0) + 1)); echo $n >"$1"
echo "[ RUN      ] Racy.WaitsForTheState"
if [ $n -ge 3 ]; then
  echo "../racy/RacyTest.cpp:42: Failure"; echo "Value of: shown"; echo "  Actual: false"
  echo "Expected: true"; echo "[  FAILED  ] Racy.WaitsForTheState (5 ms)"; exit 1
fi
echo "[       OK ] Racy.WaitsForTheState"
SH
cat >"$work/crashy.sh" <<'SH'
n=$(($(cat "$1" 2>/dev/null || echo 0) + 1)); echo $n >"$1"
echo "[ RUN      ] Crashy.HoldsItsWindow"
[ $n -ge 2 ] && kill -SEGV $$
echo "[       OK ] Crashy.HoldsItsWindow"
SH
cat >"$work/build/CTestTestfile.cmake" <<CM
add_test(steady_tests bash "$work/steady.sh")
add_test(racy_tests bash "$work/racy.sh" "$work/racy.count")
add_test(crashy_tests bash "$work/crashy.sh" "$work/crashy.count")
CM

if SUITE_BUILD_DIR="$work/build" bash "$here/repeat-tests.sh" 5 >"$work/out" 2>&1; then
  fail "the sweep passed with a racy and a crashing program: $(cat "$work/out")"
fi
grep -q "racy_tests .*Failed" "$work/out" || fail "the racy program is not named: $(cat "$work/out")"
grep -q "RacyTest.cpp:42: Failure" "$work/out" || fail "its failure is not shown: $(cat "$work/out")"
grep -q "Actual: false" "$work/out" || fail "what failed is not shown: $(cat "$work/out")"
grep -Eq "crashy_tests .*(SEGFAULT|Exception)" "$work/out" ||
  fail "the crashing program is not named: $(cat "$work/out")"
grep -q "in \[ RUN      \] Crashy.HoldsItsWindow" "$work/out" ||
  fail "the case it crashed in is not shown: $(cat "$work/out")"
if grep -q "steady_tests" "$work/out"; then fail "the steady program is named: $(cat "$work/out")"; fi
[ "$(cat "$work/racy.count")" = 3 ] || fail "the racy program ran $(cat "$work/racy.count") times, not 3"

rm -f "$work/racy.count" "$work/crashy.count"
SUITE_BUILD_DIR="$work/build" bash "$here/repeat-tests.sh" 1 >"$work/once" 2>&1 ||
  fail "one run each failed: $(cat "$work/once")"
grep -q "All 3 programs passed all 1 runs" "$work/once" || fail "no summary: $(cat "$work/once")"
SUITE_BUILD_DIR="$work/build" bash "$here/repeat-tests.sh" 2 steady >"$work/some" 2>&1 ||
  fail "the steady program alone failed: $(cat "$work/some")"
grep -q "All 1 programs passed all 2 runs" "$work/some" || fail "the regex did not limit: $(cat "$work/some")"
if bash "$here/repeat-tests.sh" x >/dev/null 2>&1; then fail "a count that is no number passed"; fi

# The load mode: while the program runs, the busy loops run beside it (the program counts them by
# the mark it is given); once the sweep ends, none is left, also when the sweep itself was killed.
workers_of() { # workers_of MARK: the busy loops of that sweep still running
  local file n=0
  for file in $(grep -lzxF "SUITE_LOAD_WORKER=$1" /proc/[0-9]*/environ 2>/dev/null); do
    n=$((n + 1))
  done
  echo $n
}
mkdir -p "$work/loaded"
cat >"$work/count.sh" <<'SH'
n=0
for file in $(grep -lzxF "SUITE_LOAD_WORKER=$SUITE_LOAD_MARK" /proc/[0-9]*/environ 2>/dev/null); do
  n=$((n + 1))
done
echo "$SUITE_LOAD_MARK $n $$" >"$1"
echo "[ RUN      ] Loaded.RunsBesideTheLoad"
[ "$n" -eq 2 ] || { echo "busy loops: $n"; exit 1; }
echo "[       OK ] Loaded.RunsBesideTheLoad"
[ -z "${2:-}" ] || exec sleep "$2"
SH
cat >"$work/loaded/CTestTestfile.cmake" <<CM
add_test(loaded_tests bash "$work/count.sh" "$work/seen")
CM
SUITE_LOAD_WORKERS=2 SUITE_BUILD_DIR="$work/loaded" bash "$here/repeat-tests.sh" --load 2 \
  >"$work/load" 2>&1 || fail "the program did not see two busy loops: $(cat "$work/load")"
grep -q "beside 2 busy loops" "$work/load" || fail "the load is not named: $(cat "$work/load")"
read -r mark seen _ <"$work/seen" || true
[ "${seen:-0}" = 2 ] || fail "the program saw ${seen:-no} busy loops, not 2"
[ "$(workers_of "$mark")" = 0 ] || fail "busy loops still run after the sweep"
if bash "$here/repeat-tests.sh" --load >/dev/null 2>&1; then fail "--load without a count passed"; fi

# Killed outright (no trap runs), the sweep's loops end on their own.
cat >"$work/loaded/CTestTestfile.cmake" <<CM
add_test(loaded_tests bash "$work/count.sh" "$work/seen" 30)
CM
rm -f "$work/seen"
SUITE_LOAD_WORKERS=2 SUITE_BUILD_DIR="$work/loaded" bash "$here/repeat-tests.sh" --load 1 \
  >/dev/null 2>&1 &
sweep=$!
for _ in $(seq 100); do [ -s "$work/seen" ] && break; sleep 0.1; done
read -r mark seen program <"$work/seen" || fail "the program under load did not start"
[ "${seen:-0}" = 2 ] || fail "the killed sweep's program saw ${seen:-no} busy loops, not 2"
runner=$(pgrep -P "$sweep" ctest || true)
kill -KILL "$sweep"
{ wait "$sweep"; } 2>/dev/null || true
for _ in $(seq 100); do [ "$(workers_of "$mark")" = 0 ] && break; sleep 0.1; done
[ "$(workers_of "$mark")" = 0 ] || fail "busy loops outlived the killed sweep"
# The killed sweep's CTest and its program are this test's to end.
kill -KILL ${runner:-} ${program:-} 2>/dev/null || true

# Ended (as by a CI service's stop), the sweep ends its CTest, its tests and its loops at once;
# the test runs in the runner every test of the suite runs in.
cat >"$work/loaded/CTestTestfile.cmake" <<CM
add_test(loaded_tests bash "$here/../cmake/run-test.sh" bash "$work/count.sh" "$work/seen" 30)
CM
rm -f "$work/seen"
SUITE_LOAD_WORKERS=2 SUITE_BUILD_DIR="$work/loaded" bash "$here/repeat-tests.sh" --load 1 \
  >/dev/null 2>&1 &
sweep=$!
for _ in $(seq 100); do [ -s "$work/seen" ] && break; sleep 0.1; done
read -r mark seen program <"$work/seen" || fail "the program under load did not start"
runner=$(pgrep -P "$sweep" ctest || true)
kill -TERM "$sweep"
{ wait "$sweep"; } 2>/dev/null || true
for _ in $(seq 50); do
  kill -0 ${runner:-} 2>/dev/null || kill -0 ${program:-} 2>/dev/null ||
    [ "$(workers_of "$mark")" != 0 ] || break
  sleep 0.1
done
if kill -0 ${runner:-} 2>/dev/null; then fail "the ended sweep's CTest still runs"; fi
if kill -0 ${program:-} 2>/dev/null; then fail "the ended sweep's test still runs"; fi
[ "$(workers_of "$mark")" = 0 ] || fail "busy loops outlived the ended sweep"
kill -KILL ${runner:-} ${program:-} 2>/dev/null || true

((failures == 0)) || exit 1
echo "repeat-tests: a racy and a crashing program are named with their failures; a sound run passes; the load runs beside the tests and ends with the sweep"
