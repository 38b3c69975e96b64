#!/usr/bin/env bash
# Installs what is missing, builds everything with the tests and runs every test. The tests are
# switched on explicitly, so a build folder configured otherwise still gets them.
# SUITE_JOBS limits the parallel build and test jobs. Every test program leaves its GoogleTest
# report in build/test-results/; the count of skipped cases is printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=${SUITE_JOBS:-$(nproc)}
cmake --preset default -DSUITE_BUILD_TESTS=ON >/dev/null
cmake --build --preset default -j "$jobs"
results="$(pwd)/build/test-results"
rm -rf "$results"
mkdir -p "$results"
status=0
GTEST_OUTPUT="xml:$results/" ctest --preset default -j "$jobs" || status=$?
cases=$(cat "$results"/*.xml 2>/dev/null | grep -c '<testcase ' || true)
skipped=$({ grep -l 'result="skipped"' "$results"/*.xml 2>/dev/null || true; } | wc -l)
echo "GoogleTest cases: $cases; programs with skipped cases: $skipped"
grep -o '<testcase name="[^"]*"[^>]*result="skipped"[^>]*classname="[^"]*"' "$results"/*.xml 2>/dev/null |
  sed 's/.*name="\([^"]*\)".*classname="\([^"]*\)"/  skipped: \2.\1/' || true
echo "Test artifacts (pictures, logs): $(pwd)/build/test-artifacts/"
exit $status
