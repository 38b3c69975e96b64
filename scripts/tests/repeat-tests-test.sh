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

((failures == 0)) || exit 1
echo "repeat-tests: a racy and a crashing program are named with their failures; a sound run passes"
