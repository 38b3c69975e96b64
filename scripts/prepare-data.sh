#!/usr/bin/env bash
# Chooses the data root, lays it out and records it with the install folder where the suite
# reads them (the account's registry store, ~/.config/lumora6/).
#
# The data root is, in this order:
#  - the one named: DATA_ROOT, or $LUMORA6_DATA_ROOT;
#  - for an account of the household group (users), the household's, outside every home:
#    $LUMORA6_HOUSEHOLD_ROOT, by default /var/lib/lumora6/household (empty: none). The first
#    member's run makes it once with sudo (2770, group users, a default ACL giving the group
#    read and write and other accounts nothing) and moves that member's private data root into
#    it whole when it holds a family (copied, each file checked, then removed); every further
#    member's run finds it and uses it, moving nothing;
#  - else the account's private one, ${XDG_DATA_HOME:-~/.local/share}/lumora6/data.
# The lay-out, the move and the template copies are the suite's own program's (bin/datasetup),
# through the data root's layer; the templates come from the install's own tree. Files the
# family already has are kept, and folders it already has are used whatever their letter case.
# Usage: prepare-data.sh [--desktop-bus] PREFIX [DATA_ROOT]
set -euo pipefail
desktop_bus=${SUITE_DESKTOP_BUS:-0}
if [ "${1:-}" = --desktop-bus ]; then
  desktop_bus=1
  shift
fi
prefix=$(cd "$1" && pwd)
named=${2:-${LUMORA6_DATA_ROOT:-}}
config=${LUMORA6_CONFIG_DIR:-${XDG_CONFIG_HOME:-$HOME/.config}/lumora6}
install_dir="$prefix/share/lumora6/"
private=${XDG_DATA_HOME:-$HOME/.local/share}/lumora6/data
household_group=users
household_root=${LUMORA6_HOUSEHOLD_ROOT-/var/lib/lumora6/household}
setup="$prefix/bin/datasetup"
[ -x "$setup" ] || { echo "datasetup is not installed in $prefix/bin: the data root is not prepared" >&2; exit 1; }

# The install's own files are read by every account that starts the suite from it; another
# account's install is used as its installer left it.
(
  umask 022
  mkdir -p "$install_dir"
  if [ ! -f "$install_dir/DirName.ini" ] && [ -w "$install_dir" ]; then
    tmp=$(mktemp "$install_dir/.DirName.ini.XXXXXX")
    printf '[DirName]\r\ncomPath=com\r\norbPath=orb\r\nkakeiPath=kakeibo\r\nryoriPath=ryori\r\nlifePath=life\r\n' >"$tmp"
    chmod 644 "$tmp"
    mv -f "$tmp" "$install_dir/DirName.ini"
  elif [ -O "$install_dir/DirName.ini" ]; then
    chmod a+r "$install_dir/DirName.ini"
  fi
)
# The account's settings are its own.
(umask 077 && mkdir -p "$config/registry")

member() { id -nG | tr ' ' '\n' | grep -qxF "$household_group"; }
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
# Whether DIR stands as the household's data root: a folder of the household group, 2770.
household_shaped() {
  [ -d "$1" ] && [ "$(stat -L -c '%G %a' "$1")" = "$household_group 2770" ]
}
# Makes the household's data root, once, as the packages are installed (sudo may ask for the
# password; root makes it directly).
make_household_root() {
  local dir=$1 parent acl="g:$household_group:rwx,m::rwx,o::---"
  local default="u::rwx,g::rwx,g:$household_group:rwx,m::rwx,o::---"
  parent=$(dirname "$dir")
  echo "Making the household's data root $dir (once, as root)"
  if { [ -d "$parent" ] || as_root install -d -m 0755 "$parent"; } &&
    as_root install -d -m 2770 -g "$household_group" "$dir" &&
    as_root setfacl -m "$acl" -d -m "$default" "$dir"; then
    return 0
  fi
  echo "The household's data root $dir could not be made. An administrator makes it once with:" >&2
  echo "  sudo install -d -m 2770 -g $household_group '$dir' && sudo setfacl -m '$acl' -d -m '$default' '$dir'" >&2
  echo "then run this command again." >&2
  exit 1
}

move=()
if [ -n "$named" ]; then
  data=$named
elif [ -n "$household_root" ] && member; then
  data=$household_root
  if [ ! -e "$data" ] && [ ! -L "$data" ]; then make_household_root "$data"; fi
  if ! household_shaped "$data"; then
    echo "$data is not the household's data root (a folder of the group $household_group, 2770):" \
      "$(stat -L -c '%F %U:%G %a' "$data" 2>/dev/null || echo missing); nothing is prepared" >&2
    exit 1
  fi
  [ ! -d "$private" ] || move=(--move-from "$(cd "$private" && pwd)")
else
  data=$private
fi
if [ "${#move[@]}" -eq 0 ]; then
  # The family's data is theirs alone: a new data root gives the machine's other accounts
  # nothing, and the group a share only when the data root is the household's (a set-group-ID
  # folder of its group).
  if [ -d "$data" ] && [ -g "$data" ]; then umask 007; else umask 077; fi
  mkdir -p "$data"
fi
data=$(cd "$data" && pwd)
"$setup" prepare "$install_dir" "$data" "${move[@]}"
[ "$data" != "$household_root" ] ||
  echo "Data root shared by the household group \"$household_group\": $data/"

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
