#!/usr/bin/env bash
# Installs what is missing, builds, installs into ./_install, prepares a data root and starts
# the suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default -DSUITE_BUILD_TESTS=OFF -DSUITE_BUILD_BENCH=OFF >/dev/null
cmake --build --preset default -j "$(nproc)"
cmake --install build >/dev/null
prefix=$(pwd)/_install
"$prefix/bin/lumora6-setup" --prefix "$prefix"
exec "$prefix/bin/lumora6-start" "$@"
