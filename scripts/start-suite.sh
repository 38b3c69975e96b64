#!/usr/bin/env bash
# Starts the suite installed in PREFIX: the panel, which starts the applications through the
# session bus. Without a session bus (a bare X server, a console login) the panel runs on a
# private one that lives as long as the panel, so that it can still start the applications;
# the bus finds them through the service files prepare-data.sh put in the user's data folder.
# Usage: start-suite.sh PREFIX [program arguments]
set -euo pipefail
prefix=$(cd "$1" && pwd)
shift
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- bash "$0" "$prefix" "$@"
fi
# Until the panel is installed, the household ledger opens alone.
if [ -x "$prefix/bin/infopanel" ]; then
  exec "$prefix/bin/infopanel" "$@"
fi
if [ -x "$prefix/bin/homeledger" ]; then
  exec "$prefix/bin/homeledger" --show "$@"
fi
echo "No program of the suite is installed yet in $prefix/bin." >&2
exit 1
