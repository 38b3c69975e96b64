#!/usr/bin/env bash
# Starts the suite installed in PREFIX: the panel, which starts the applications through the
# session bus. The desktop's session bus is used when it knows this install (prepare-data.sh
# --desktop-bus put its service files in the user's desktop bus folder); otherwise, and without
# a session bus at all (a bare X server, a console login), the panel runs on a private bus that
# lives as long as the panel and finds the programs through the install's own services folder
# (the configuration share/lumora6/dbus-session.conf of the install).
# Usage: start-suite.sh PREFIX [program arguments]
set -euo pipefail
prefix=$(cd "$1" && pwd)
shift
# Whether the desktop bus starts this install's programs (their service files name this prefix).
desktop_knows_install() {
  local service="${XDG_DATA_HOME:-$HOME/.local/share}/dbus-1/services/jp.orvanta.Lumora6.homeledger.service"
  [ -f "$service" ] && grep -q "^Exec=$prefix/" "$service"
}
if [ -z "${LUMORA6_PRIVATE_BUS:-}" ] &&
   { [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || ! desktop_knows_install; }; then
  config="$prefix/share/lumora6/dbus-session.conf"
  if [ ! -f "$config" ]; then
    echo "The install in $prefix has no bus configuration ($config)." >&2
    exit 1
  fi
  export LUMORA6_PRIVATE_BUS=1
  exec dbus-run-session --config-file="$config" -- bash "$0" "$prefix" "$@"
fi
# Whether a program of this run that takes over from the panel still runs: the postcard program
# and its address book (the social book hands its cards to them and the panel makes way; the
# postcard program starts the panel again when it closes). Programs of the same install that
# another run started are on another bus and do not count.
road_program_runs() {
  local exe bin pid
  bin=$(cd "$prefix/bin" && pwd -P)
  for exe in /proc/[0-9]*/exe; do
    case "$(readlink "$exe" 2>/dev/null)" in
      "$bin/infopanel" | "$bin/postcardprint" | "$bin/addressbook")
        pid=${exe#/proc/}
        pid=${pid%/exe}
        # The environment's entries end in NUL: -z reads each as a line.
        if grep -qzxF "DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-}" \
          "/proc/$pid/environ" 2>/dev/null; then
          return 0
        fi
        ;;
    esac
  done
  return 1
}
# Until the panel is installed, the household ledger opens alone.
if [ -x "$prefix/bin/infopanel" ]; then
  if [ -z "${LUMORA6_PRIVATE_BUS:-}" ]; then
    exec "$prefix/bin/infopanel" "$@"
  fi
  # The private bus lives as long as this script: it stays while the programs that took over
  # from the panel run, so they can still reach each other and start the panel again.
  rc=0
  "$prefix/bin/infopanel" "$@" || rc=$?
  # A program that takes over starts its successor before it ends (the postcard program starts
  # the panel again), but one look lists the processes as they were when it began: the one
  # ending may be gone when its entry is read, and its successor, started meanwhile, not listed.
  # A second look lists it; only two looks in a row that find none mean that none runs.
  while road_program_runs || road_program_runs; do sleep 1; done
  exit "$rc"
fi
if [ -x "$prefix/bin/homeledger" ]; then
  exec "$prefix/bin/homeledger" --show "$@"
fi
echo "No program of the suite is installed yet in $prefix/bin." >&2
exit 1
