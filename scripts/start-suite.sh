#!/usr/bin/env bash
# Starts the suite installed in PREFIX: the panel, which starts the applications through the
# session bus.
# - On a desktop whose session bus answers, the suite lives on that bus: this install's bus
#   service files are put where the bus looks (the user's ~/.local/share/dbus-1/services/) and
#   the bus starts the programs itself.
# - Without one (a bare X server, a console login, the tests; or LUMORA6_PRIVATE_BUS=1), the
#   suite runs on a private bus that finds the programs through the install's own services
#   folder (the configuration share/lumora6/dbus-session.conf of the install). That bus lives as
#   long as the programs of the run: each holds a shared lock on the run's file
#   ($LUMORA6_RUN_FILE) while it runs, and the run ends once this script gets the file's
#   exclusive lock, after the last of them has ended.
# Usage: start-suite.sh PREFIX [program arguments]
set -euo pipefail
prefix=$(cd "$1" && pwd)
shift

# Without a screen Qt would end each program with a long complaint: one line says why instead.
case "${QT_QPA_PLATFORM:-}" in
  offscreen* | minimal* | vnc* | eglfs* | linuxfb*) ;;
  *)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "画面がありません (DISPLAY も WAYLAND_DISPLAY も設定されていません): デスクトップの中から起動してください。" >&2
      exit 1
    fi
    ;;
esac

bus_call() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    "org.freedesktop.DBus.$1" 2>/dev/null
}
# Whether the desktop's session bus answers.
desktop_bus_answers() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-send >/dev/null &&
    bus_call GetId >/dev/null
}
# Puts this install's service files where the desktop's bus looks, and whether that bus now
# starts this install's programs. A file of another install of the same names is replaced: the
# install started last is the one the desktop starts.
desktop_bus_serves_install() {
  local services="${XDG_DATA_HOME:-$HOME/.local/share}/dbus-1/services" file changed=0
  [ -d "$prefix/share/dbus-1/services" ] || return 1
  mkdir -p "$services" || return 1
  for file in "$prefix/share/dbus-1/services/"*.service; do
    [ -e "$file" ] || continue
    if ! cmp -s "$file" "$services/${file##*/}"; then
      cp -f "$file" "$services/" || return 1
      changed=1
    fi
  done
  if [ "$changed" = 1 ]; then
    echo "D-Bus services: $services" >&2
    bus_call ReloadConfig >/dev/null || true
  fi
  # A bus that looks elsewhere (another data folder of the session) does not know the programs.
  bus_call ListActivatableNames | grep -q '"jp.orvanta.Lumora6.homeledger"'
}

keeper=${LUMORA6_RUN_KEEPER:-}
unset LUMORA6_RUN_KEEPER
if [ -z "$keeper" ] && [ -z "${LUMORA6_PRIVATE_BUS:-}" ] && desktop_bus_answers &&
  desktop_bus_serves_install; then
  unset LUMORA6_RUN_FILE
  if [ -x "$prefix/bin/infopanel" ]; then
    exec "$prefix/bin/infopanel" "$@"
  fi
  if [ -x "$prefix/bin/homeledger" ]; then
    exec "$prefix/bin/homeledger" --show "$@"
  fi
  echo "No program of the suite is installed yet in $prefix/bin." >&2
  exit 1
fi

if [ -z "$keeper" ]; then
  config="$prefix/share/lumora6/dbus-session.conf"
  if [ ! -f "$config" ]; then
    echo "The install in $prefix has no bus configuration ($config)." >&2
    exit 1
  fi
  # The run's file lies in a folder of this user's own; the bus and every program it starts
  # know it from the environment.
  run_dir=$(mktemp -d "${XDG_RUNTIME_DIR:-${TMPDIR:-/tmp}}/lumora6-run.XXXXXX")
  trap 'rm -rf "$run_dir"' EXIT
  trap 'exit 143' TERM HUP INT
  export LUMORA6_RUN_FILE="$run_dir/run"
  : >"$LUMORA6_RUN_FILE"
  export LUMORA6_PRIVATE_BUS=1
  rc=0
  dbus-run-session --config-file="$config" -- env LUMORA6_RUN_KEEPER=1 bash "$0" "$prefix" "$@" ||
    rc=$?
  exit "$rc"
fi

# On the private bus: this script holds the run while the first program runs, and ends it once
# it can lock the run's file exclusively. Its own descriptor is not handed to the program.
exec {hold}<"$LUMORA6_RUN_FILE"
flock -s "$hold"
rc=0
if [ -x "$prefix/bin/infopanel" ]; then
  "$prefix/bin/infopanel" "$@" {hold}<&- || rc=$?
elif [ -x "$prefix/bin/homeledger" ]; then
  "$prefix/bin/homeledger" --show "$@" {hold}<&- || rc=$?
else
  echo "No program of the suite is installed yet in $prefix/bin." >&2
  exit 1
fi
# Every program the panel handed over to holds the run by now (a program's end waits for the
# programs it starts to hold it): this waits, without looking, for the last of them to end.
flock -x "$hold"
exit "$rc"
