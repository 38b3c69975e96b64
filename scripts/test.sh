#!/usr/bin/env bash
# Installs what is missing, builds everything with the tests and runs every test. The tests are
# switched on explicitly, so a build folder configured otherwise still gets them.
# SUITE_JOBS limits the parallel build and test jobs; arguments are passed on to CTest (e.g.
# -R NAME to run some programs only). Every test program leaves its GoogleTest report in
# build/test-results/; the skipped cases are named at the end, and SUITE_NO_SKIPS=1 (CI's run
# as root, where every case can run) fails the run when there is one.
# Nothing may outlive the tests or stay behind them: the run fails when, after CTest, a process
# that a test started or a program of the build or of an installed prefix still runs, or when
# the runner's home or temporary folder holds something new (each test has folders of its own,
# made and removed by cmake/run-test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
bash scripts/install-deps.sh
jobs=${SUITE_JOBS:-$(nproc)}
cmake --preset default -DSUITE_BUILD_TESTS=ON >/dev/null
cmake --build --preset default -j "$jobs"
results="$top/build/test-results"
rm -rf "$results"
mkdir -p "$results"

tmp=${TMPDIR:-/tmp}
cache=${XDG_CACHE_HOME:-$HOME/.cache}
# What the home and the temporary folder hold; the checkout and the compiler caches (which the
# fuzz builds fill) are the build's own.
home_listing() {
  find "$HOME" -xdev \( -path "$top" -o -path "${CCACHE_DIR:-$cache/ccache}" \
    -o -path "${SUITE_MOC_CACHE:-$cache/lumora-moc}" \) -prune -o -print 2>/dev/null | sort
}
# The temporary folder and /tmp, where some programs write whatever TMPDIR says.
tmp_listing() {
  find "$tmp" /tmp -xdev -mindepth 1 -maxdepth 2 -print 2>/dev/null | sort -u
}
home_before=$(home_listing)
tmp_before=$(tmp_listing)
# Every process a test starts inherits this mark, unless it is started by a bus (whose own
# environment carries it too).
mark="SUITE_TEST_RUN=$$-$(date +%s%N)"

status=0
env "$mark" GTEST_OUTPUT="xml:$results/" ctest --preset default -j "$jobs" "$@" || status=$?
cases=$(cat "$results"/*.xml 2>/dev/null | grep -c '<testcase ' || true)
skipped=$({ grep -l 'result="skipped"' "$results"/*.xml 2>/dev/null || true; } | wc -l)
echo "GoogleTest cases: $cases; programs with skipped cases: $skipped"
grep -o '<testcase name="[^"]*"[^>]*result="skipped"[^>]*classname="[^"]*"' "$results"/*.xml 2>/dev/null |
  sed 's/.*name="\([^"]*\)".*classname="\([^"]*\)"/  skipped: \2.\1/' || true
if [ "$skipped" -gt 0 ] && [ "${SUITE_NO_SKIPS:-0}" = 1 ]; then
  echo "FAILED: cases were skipped where every case must run (SUITE_NO_SKIPS=1)"
  status=1
fi

# Processes the run left: those carrying the mark, and programs of the build folders or of an
# installed prefix (a test's own prefix is gone with its folder: "(deleted)").
of_suite() { # of_suite EXE: whether the program lies in a build folder or an installed prefix
  case "$1" in
    "") return 1 ;;
    "$top"/build/* | "$top"/build-run/* | "$top"/_install/* | */lumora6-test.*) return 0 ;;
  esac
  [ -n "${SUITE_E2E_PREFIX:-}" ] && case "$1" in "$SUITE_E2E_PREFIX"/*) return 0 ;; esac
  return 1
}
# A program seen by its path only counts when it runs in this run's mount namespace: one of
# another namespace sees another temporary folder, so its test folder is not this run's.
own_mounts=$(readlink /proc/self/ns/mnt)
left_processes() {
  local pid exe marked
  marked=" $(grep -lzxF "$mark" /proc/[0-9]*/environ 2>/dev/null | sed 's|^/proc/\([0-9]*\)/environ$|\1|' | tr '\n' ' ') "
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$pid" != $$ ] || continue
    exe=$(readlink "/proc/$pid/exe" 2>/dev/null) || exe=
    if [[ "$marked" == *" $pid "* ]] ||
      { of_suite "$exe" && [ "$(readlink "/proc/$pid/ns/mnt" 2>/dev/null)" = "$own_mounts" ]; }; then
      echo "  $pid $(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | cut -c1-200)"
    fi
  done
}
# A process that is ending may take a moment; one still there after that is a fault.
left=
for _ in 1 2 3 4 5 6 7 8 9 10; do
  left=$(left_processes)
  [ -n "$left" ] || break
  sleep 1
done
if [ -n "$left" ]; then
  echo "FAILED: processes the tests started still run:"
  echo "$left"
  status=1
fi
new_home=$(comm -13 <(echo "$home_before") <(home_listing))
if [ -n "$new_home" ]; then
  echo "FAILED: the tests left files in $HOME:"
  echo "$new_home" | head -n 50 | sed 's/^/  /'
  status=1
fi
new_tmp=$(comm -13 <(echo "$tmp_before") <(tmp_listing))
if [ -n "$new_tmp" ]; then
  echo "FAILED: the tests left files in $tmp$([ "$tmp" = /tmp ] || echo " or /tmp"):"
  echo "$new_tmp" | head -n 50 | sed 's/^/  /'
  status=1
fi
echo "Test artifacts (pictures, logs): $top/build/test-artifacts/"
exit $status
