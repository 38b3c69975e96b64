#!/usr/bin/env bash
# Records the install folder and the data root where the suite reads them (its registry store)
# and lays out the data root: its folders and every template folder of the install's "Def/"
# tree. Files the family already has are kept, and folders it already has are used whatever
# their letter case. Usage: prepare-data.sh [--desktop-bus] PREFIX [DATA_ROOT]
set -euo pipefail
desktop_bus=${SUITE_DESKTOP_BUS:-0}
if [ "${1:-}" = --desktop-bus ]; then
  desktop_bus=1
  shift
fi
prefix=$(cd "$1" && pwd)
data=${2:-${XDG_DATA_HOME:-$HOME/.local/share}/lumora6/data}
config=${LUMORA6_CONFIG_DIR:-${XDG_CONFIG_HOME:-$HOME/.config}/lumora6}
install_dir="$prefix/share/lumora6/"
mkdir -p "$install_dir" "$config/registry"
# The family's data is theirs alone: a new data root and every folder and file made in it give
# the machine's other accounts nothing, and the group a share only when the data root is the
# household's (a set-group-ID folder of its group): files 0600 or 0660, folders 0700 or 2770.
if [ -d "$data" ] && [ -g "$data" ]; then umask 007; else umask 077; fi
mkdir -p "$data"
data=$(cd "$data" && pwd)
store="$config/registry/HKLM.ini"
if ! grep -q 'Lumora６' "$store" 2>/dev/null; then
  printf '[SOFTWARE\\Orvanta\\Lumora６]\r\nPath="%s"\r\nDataPath="%s/"\r\n' \
    "$install_dir" "$data" >> "$store"
fi
if [ ! -f "$install_dir/DirName.ini" ]; then
  printf '[DirName]\r\ncomPath=com\r\norbPath=orb\r\nkakeiPath=kakeibo\r\nryoriPath=ryori\r\nlifePath=life\r\n' \
    > "$install_dir/DirName.ini"
fi

# The name of the entry of folder $1 that is $2 without regard to letter case; $2 when there
# is none, so a new entry gets the install's spelling.
entry_name() {
  local dir=$1 name=$2 path base
  for path in "$dir"/* "$dir"/.[!.]*; do
    [ -e "$path" ] || continue
    base=${path##*/}
    if [ "${base,,}" = "${name,,}" ]; then
      printf '%s' "$base"
      return
    fi
  done
  printf '%s' "$name"
}

# Copies the file $1 to the new name $2 with the rights of a new file of its folder (never the
# template's, which every account may read). A name that is taken, even by a link, is kept.
copy_new() {
  local from=$1 to=$2 mode=0600
  [ -e "$to" ] || [ -L "$to" ] && return 0
  [ -g "$(dirname "$to")" ] && mode=0660
  install -m "$mode" "$from" "$to"
}

# Copies the tree $1 into the folder $2, keeping every file that is already there.
copy_missing() {
  local from=$1 to=$2 path name target
  mkdir -p "$to"
  for path in "$from"/* "$from"/.[!.]*; do
    [ -e "$path" ] || continue
    name=${path##*/}
    target="$to/$(entry_name "$to" "$name")"
    if [ -d "$path" ]; then
      copy_missing "$path" "$target"
    else
      copy_new "$path" "$target"
    fi
  done
}

for sub in com orb kakeibo ryori life backup Panel Def; do
  mkdir -p "$data/$(entry_name "$data" "$sub")"
done
# Template databases and pictures built with the suite ("Def/kakdef/", "Def/Panel/", …).
templates="$prefix/share/lumora6/Def"
if [ -d "$templates" ]; then
  copy_missing "$templates" "$data/$(entry_name "$data" Def)"
fi
# The recipe book opens its seven databases from its data folder and copies none at start:
# the first data set-up puts the templates there, keeping every file the family already has.
ryodef="$data/$(entry_name "$data" Def)/$(entry_name "$data/$(entry_name "$data" Def)" Ryodef)"
if [ -d "$ryodef" ]; then
  ryori="$data/$(entry_name "$data" ryori)"
  for path in "$ryodef"/*.mdb; do
    [ -e "$path" ] || continue
    name=${path##*/}
    target="$ryori/$(entry_name "$ryori" "$name")"
    copy_new "$path" "$target"
  done
fi
# The family registry every program reads: the common folder gets a copy of its template;
# a registry the family already has is kept.
def="$data/$(entry_name "$data" Def)"
comdef="$def/$(entry_name "$def" Comdef)"
com="$data/$(entry_name "$data" com)"
if [ -f "$comdef/Family.mdb" ] && [ ! -e "$com/$(entry_name "$com" Family.mdb)" ]; then
  copy_new "$comdef/Family.mdb" "$com/Family.mdb"
fi
# D-Bus activation: start-suite.sh puts the service files into the user's desktop bus folder
# itself when the desktop's session bus answers, and otherwise runs its private bus on the
# install's own services folder. Asked here (--desktop-bus, or SUITE_DESKTOP_BUS=1), they are
# copied ahead of the start, for a desktop bus that is not reachable from here.
if [ "$desktop_bus" = 1 ] && [ -d "$prefix/share/dbus-1/services" ]; then
  services="${XDG_DATA_HOME:-$HOME/.local/share}/dbus-1/services"
  mkdir -p "$services"
  cp -f "$prefix/share/dbus-1/services/"*.service "$services/"
  echo "D-Bus services: $services"
fi
echo "Install folder: $install_dir"
echo "Data root:      $data/"
