#!/usr/bin/env bash
# Records the install folder and the data root where the suite reads them (its registry store)
# and lays out the data root. Usage: prepare-data.sh PREFIX [DATA_ROOT]
set -euo pipefail
prefix=$(cd "$1" && pwd)
data=${2:-${XDG_DATA_HOME:-$HOME/.local/share}/lumora6/data}
config=${LUMORA6_CONFIG_DIR:-${XDG_CONFIG_HOME:-$HOME/.config}/lumora6}
install_dir="$prefix/share/lumora6/"
mkdir -p "$install_dir" "$data" "$config/registry"
store="$config/registry/HKLM.ini"
if ! grep -q 'Lumora６' "$store" 2>/dev/null; then
  printf '[SOFTWARE\\Orvanta\\Lumora６]\r\nPath="%s"\r\nDataPath="%s/"\r\n' \
    "$install_dir" "$data" >> "$store"
fi
if [ ! -f "$install_dir/DirName.ini" ]; then
  printf '[DirName]\r\ncomPath=com\r\norbPath=orb\r\nkakeiPath=kakeibo\r\nryoriPath=ryori\r\nlifePath=life\r\n' \
    > "$install_dir/DirName.ini"
fi
for sub in com orb kakeibo ryori life backup Panel Def; do mkdir -p "$data/$sub"; done
# Template databases built with the suite; files the family already has are kept.
if [ -d "$prefix/share/lumora6/Def" ]; then
  cp -rn "$prefix/share/lumora6/Def/." "$data/Def/"
fi
# D-Bus activation: the applications' service files go to the user's services folder.
if [ -d "$prefix/share/dbus-1/services" ]; then
  mkdir -p "${XDG_DATA_HOME:-$HOME/.local/share}/dbus-1/services"
  cp -f "$prefix/share/dbus-1/services/"*.service "${XDG_DATA_HOME:-$HOME/.local/share}/dbus-1/services/" 2>/dev/null || true
fi
echo "Install folder: $install_dir"
echo "Data root:      $data/"
