#!/usr/bin/env bash
# Starts the real panel program in an X server of its own (Xvfb) as a desktop session would and
# keeps screenshots of both layouts. The session also announces Wayland, with a Wayland socket
# that accepts connections and never answers: a program that chose Qt's Wayland platform would
# hang on it, so the panel only starts when it keeps to X11. A first run that asks for Wayland
# outright shows that the trap holds.
set -euo pipefail
bin=$1; artifacts=$2; template=$3
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT

wayland_plugin=$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland*.so' 2>/dev/null | head -n1)
if [ -z "$wayland_plugin" ]; then echo "the Qt Wayland platform plug-in (qt6-wayland) is not installed"; exit 1; fi
runtime="$work/run"; mkdir -m 700 "$runtime"
perl -MIO::Socket::UNIX -e '
  my $s = IO::Socket::UNIX->new(Type => SOCK_STREAM(), Local => $ARGV[0], Listen => 5) or die "socket: $!";
  my @held; while (my $c = $s->accept) { push @held, $c }' "$runtime/wayland-0" &
for _ in $(seq 50); do [ -S "$runtime/wayland-0" ] && break; sleep 0.1; done

# Prepares a data root and a private bus; sets data, bus_address, bus_pid.
prepare() {
  export LUMORA6_CONFIG_DIR="$work/cfg-$1" XDG_DATA_HOME="$work/xdg-$1"
  data="$work/data-$1"
  # The template comes from the install's own tree, never from the data root.
  export LUMORA6_INSTALL_DIR="$work/install-$1"
  mkdir -p "$LUMORA6_CONFIG_DIR/registry" "$data" "$LUMORA6_INSTALL_DIR/Def/Panel"
  cp "$template" "$LUMORA6_INSTALL_DIR/Def/Panel/"
  printf '[SOFTWARE\\Orvanta\\Lumora６]\r\nDataPath="%s/"\r\n' "$data" > "$LUMORA6_CONFIG_DIR/registry/HKLM.ini"
  printf '[Environment]\r\nFirstSetup=success\r\n' > "$data/bootlog.ini"
  local bus; bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --nosyslog)
  bus_address=$(echo "$bus" | sed -n 1p); bus_pid=$(echo "$bus" | sed -n 2p)
}
# Waits up to $1 tenths of a second for the panel's first mode; 0 when it was entered.
started() {
  for _ in $(seq "$1"); do
    grep -q 'パネルモードで起動開始' "$data/Panel/Panel.log" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
session_env=(DISPLAY= XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland)

for screen in 1280x1024 800x600; do
  # The server picks a free display and names it; it listens on its abstract socket only, so
  # that it leaves no socket file in /tmp.
  rm -f "$work/display"
  Xvfb -displayfd 1 -screen 0 "${screen}x24" -nolisten tcp -nolisten unix </dev/null >"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  display=":$(head -n1 "$work/display")"
  session_env[0]="DISPLAY=$display"

  if [ "$screen" = 1280x1024 ]; then
    prepare control
    env -u QT_QPA_PLATFORM "${session_env[@]}" QT_QPA_PLATFORM=wayland DBUS_SESSION_BUS_ADDRESS="$bus_address" \
      "$bin" </dev/null >/dev/null 2>&1 &
    control=$!
    if started 50; then echo "a panel asked for Wayland started although the Wayland socket never answers"; exit 1; fi
    kill $control 2>/dev/null || true; wait $control 2>/dev/null || true
    kill "$bus_pid" 2>/dev/null || true
  fi

  prepare "$screen"
  env -u QT_QPA_PLATFORM "${session_env[@]}" DBUS_SESSION_BUS_ADDRESS="$bus_address" "$bin" </dev/null >/dev/null 2>&1 &
  panel=$!
  if ! started 150; then echo "panel did not start under X11 on $screen"; cat "$data/Panel/Panel.log" 2>/dev/null; exit 1; fi
  sleep 1
  DISPLAY="$display" import -window root "$artifacts/xvfb-panel-$screen.png"
  kill -0 $panel
  kill $panel; wait $panel 2>/dev/null || true
  kill $xvfb; wait $xvfb 2>/dev/null || true
  kill "$bus_pid" 2>/dev/null || true
done
echo "screenshots in $artifacts"
