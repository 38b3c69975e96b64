#!/usr/bin/env bash
# Installs what is missing, builds the programs, installs them into ./_install, prepares a data
# root and starts the suite. The programs are built in their own folder (build-run), so the
# test command's build folder keeps its tests. SUITE_JOBS limits the parallel build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=${SUITE_JOBS:-$(nproc)}
cmake --preset run >/dev/null
cmake --build --preset run -j "$jobs"
cmake --install build-run >/dev/null
prefix=$(pwd)/_install
bash scripts/prepare-data.sh "$prefix"
bash scripts/install-hooks.sh "$prefix"
exec bash scripts/start-suite.sh "$prefix" "$@"
