#!/usr/bin/env bash
# Installs what is missing, builds the programs, installs them into ./_install, prepares a data
# root and starts the suite. The programs are built in their own folder (build-run), so the
# test command's build folder keeps its tests; the compiler cache gives both builds the same
# objects. SUITE_JOBS limits the parallel build jobs. SUITE_NO_START=1 stops after the data
# root is prepared, without starting the panel (CI runs it so). The start puts the install's bus
# services where the desktop's session bus looks when one answers (see start-suite.sh). The data
# root is the household's for an account of the household group (users), made once with sudo,
# else the account's own; LUMORA6_DATA_ROOT names another (see prepare-data.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=${SUITE_JOBS:-$(nproc)}
prefix=$(pwd)/_install
echo "== run: build (build-run)"
cmake --preset run >/dev/null
cmake --build --preset run -j "$jobs"
echo "== run: install ($prefix)"
# The install is read by every account that starts the suite from it, whatever the umask.
(umask 022 && cmake --install build-run >/dev/null)
echo "== run: data preparation"
bash scripts/prepare-data.sh "$prefix"
bash scripts/install-hooks.sh "$prefix"
if [ "${SUITE_NO_START:-0}" = 1 ]; then
  echo "== run: built, installed and prepared; not started (SUITE_NO_START=1)"
  exit 0
fi
exec bash scripts/start-suite.sh "$prefix" "$@"
