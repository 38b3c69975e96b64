#!/usr/bin/env bash
# Installs what is missing, builds everything with the tests and runs every test. The tests are
# switched on explicitly, so a build folder configured otherwise still gets them.
# SUITE_JOBS limits the parallel build and test jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=${SUITE_JOBS:-$(nproc)}
cmake --preset default -DSUITE_BUILD_TESTS=ON >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
