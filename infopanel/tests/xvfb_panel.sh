#!/usr/bin/env bash
# Starts the real panel program in an X server of its own (Xvfb) as a desktop session would,
# with a Wayland session announced, and keeps screenshots of both layouts.
set -euo pipefail
bin=$1; artifacts=$2; template=$3
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
for screen in 1280x1024 800x600; do
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp </dev/null >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
  export LUMORA6_CONFIG_DIR="$work/cfg-$screen" XDG_DATA_HOME="$work/xdg-$screen"
  data="$work/data-$screen"
  mkdir -p "$LUMORA6_CONFIG_DIR/registry" "$data/Def/Panel"
  cp "$template" "$data/Def/Panel/"
  printf '[SOFTWARE\\Orvanta\\Lumora６]\r\nDataPath="%s/"\r\n' "$data" > "$LUMORA6_CONFIG_DIR/registry/HKLM.ini"
  printf '[Environment]\r\nFirstSetup=success\r\n' > "$data/bootlog.ini"
  bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --nosyslog)
  bus_address=$(echo "$bus" | sed -n 1p); bus_pid=$(echo "$bus" | sed -n 2p)
  env -u QT_QPA_PLATFORM DISPLAY="$display" WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland \
    DBUS_SESSION_BUS_ADDRESS="$bus_address" "$bin" </dev/null >/dev/null 2>&1 &
  panel=$!
  ok=0
  for _ in $(seq 100); do
    if grep -q 'パネルモードで起動開始' "$data/Panel/Panel.log" 2>/dev/null; then ok=1; break; fi
    sleep 0.1
  done
  sleep 1
  if [ $ok -ne 1 ]; then echo "panel did not start on $screen"; cat "$data/Panel/Panel.log" 2>/dev/null; exit 1; fi
  DISPLAY="$display" import -window root "$artifacts/xvfb-panel-$screen.png"
  # The panel ran on X11 although a Wayland session was announced.
  kill -0 $panel
  kill $panel; wait $panel 2>/dev/null || true
  kill $xvfb; wait $xvfb 2>/dev/null || true
  kill "$bus_pid" 2>/dev/null || true
done
echo "screenshots in $artifacts"
