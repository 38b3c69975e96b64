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
bash scripts/prepare-data.sh "$prefix"
bash scripts/install-hooks.sh "$prefix"
# The panel starts the applications; until it is installed, the household ledger opens alone.
for program in infopanel homeledger; do
  if [ -x "$prefix/bin/$program" ]; then
    exec "$prefix/bin/$program" "$@"
  fi
done
echo "No program of the suite is installed yet in $prefix/bin." >&2
exit 1
