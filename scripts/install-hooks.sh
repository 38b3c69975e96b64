#!/usr/bin/env bash
# The install step's registrations, after the data root is prepared (prepare-data.sh):
#  - the programs' desktop entries and icons where the desktop looks: a prefix whose share
#    folder is one of the system's data folders (XDG_DATA_DIRS) is found there already; any
#    other prefix's entries and icons are copied into the account's data folder
#    (~/.local/share/applications and icons), each entry marked with the prefix it starts;
#  - the postcard layout types ".QLF" and ".QLR" in the user's own MIME database (and a system
#    prefix's own), opened by the postcard program; a program that opened them before is kept as "B4LMR6" in
#    "lumora6/associations.list", so that the removal (uninstall.sh) gives them back to it;
#  - privcheck: may this user install here (the registry store and the install prefix);
#  - privlauncher: when the check passes, the data root is opened to the household's group; the
#    last line says whether it was. The household's own data root (prepare-data.sh) is made so
#    from the start and is only looked at;
#  - the prefix, in "lumora6/installs.list" of the account's data folder, so that the removal of
#    one install leaves what another still uses.
# Works as root and as a normal user, without a display. It writes only below the install
# prefix, the data root and the user's own MIME database and settings.
# Usage: install-hooks.sh PREFIX
set -euo pipefail
prefix=$(cd "$1" && pwd)
case "$prefix" in
  *$'\n'* | *$'\r'*) echo "An install folder whose name holds a line break cannot be registered: $prefix" >&2; exit 1 ;;
esac
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
config_home=${XDG_CONFIG_HOME:-$HOME/.config}
config=${LUMORA6_CONFIG_DIR:-$config_home/lumora6}
mime_apps="$config_home/mimeapps.list"
associations="$data_home/lumora6/associations.list"
desktop_entry=jp.orvanta.Lumora6.postcardprint.desktop

# key_value FILE GROUP KEY: the value of KEY in [GROUP] of a desktop key file ("" when none).
key_value() {
  [ -f "$1" ] || return 0
  awk -v g="[$2]" -v k="$3" '
    /^\[.*\]$/ { in_group = ($0 == g); next }
    in_group { i = index($0, "="); if (i > 0 && substr($0, 1, i - 1) == k) { print substr($0, i + 1); exit } }' "$1"
}

# set_key FILE GROUP KEY VALUE: sets KEY in [GROUP], adding the group when missing.
set_key() {
  mkdir -p "$(dirname "$1")"
  [ -f "$1" ] || : > "$1"
  local tmp
  tmp=$(mktemp "$1.XXXXXX")
  awk -v g="[$2]" -v k="$3" -v v="$4" '
    /^\[.*\]$/ { if (in_group && !done) { print k "=" v; done = 1 } in_group = ($0 == g); seen = seen || in_group; print; next }
    in_group { i = index($0, "="); if (i > 0 && substr($0, 1, i - 1) == k) { if (!done) print k "=" v; done = 1; next } }
    { print }
    END { if (!done) { if (!seen) print g; print k "=" v } }' "$1" > "$tmp"
  chmod --reference="$1" "$tmp" 2>/dev/null || true
  mv -f "$tmp" "$1"
}

register_type() {
  local ext=$1 comment=$2
  local lower type package
  lower=$(printf '%s' "$ext" | tr 'A-Z' 'a-z')
  type="application/x-lumora6-$lower"
  package="$data_home/mime/packages/lumora6-$lower.xml"
  # What opened these files before the suite, kept once (a second install keeps the first).
  local before
  before=$(key_value "$mime_apps" "Default Applications" "$type")
  if [ -n "$before" ] && [ "$before" != "$desktop_entry" ] && [ -z "$(key_value "$associations" ".$ext" B4LMR6)" ]; then
    set_key "$associations" ".$ext" B4LMR6 "$before"
  fi
  mkdir -p "$(dirname "$package")"
  cat > "$package" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="$type">
    <comment xml:lang="ja">$comment</comment>
    <comment>$comment</comment>
    <glob pattern="*.$lower"/>
    <glob pattern="*.$ext" case-sensitive="true"/>
  </mime-type>
</mime-info>
XML
  # A system prefix's own MIME database is the desktop's for every account.
  if [ "$system_prefix" = 1 ] && mkdir -p "$prefix/share/mime/packages" 2>/dev/null && [ -w "$prefix/share/mime/packages" ]; then
    cp -f "$package" "$prefix/share/mime/packages/lumora6-$lower.xml"
  fi
  if [ -f "$prefix/share/applications/$desktop_entry" ]; then
    set_key "$mime_apps" "Default Applications" "$type" "$desktop_entry"
  fi
}

# Whether DIR is one of the system's data folders the desktop reads.
on_system_data_path() {
  local dir want
  want=$(cd "$1" 2>/dev/null && pwd -P) || return 1
  local IFS=:
  for dir in ${XDG_DATA_DIRS:-/usr/local/share:/usr/share}; do
    [ -n "$dir" ] && [ "$(cd "$dir" 2>/dev/null && pwd -P)" = "$want" ] && return 0
  done
  return 1
}

entries="$prefix/share/applications"
icons="$prefix/share/icons/hicolor/scalable/apps"
system_prefix=0
if on_system_data_path "$prefix/share"; then
  system_prefix=1
  menu_folder=$entries
  echo "Desktop entries are in the system's data folder $prefix/share"
else
  menu_folder="$data_home/applications"
  icon_folder="$data_home/icons/hicolor/scalable/apps"
  mkdir -p "$menu_folder" "$icon_folder"
  for entry in "$entries"/jp.orvanta.Lumora6.*.desktop; do
    [ -f "$entry" ] || continue
    name=$(basename "$entry" .desktop)
    tmp=$(mktemp "$menu_folder/.$name.XXXXXX")
    # The mark tells the removal which install the copy belongs to (a string value of the
    # desktop entry format, its backslashes escaped).
    { cat "$entry"; printf 'X-Lumora6-Prefix=%s\n' "${prefix//\\/\\\\}"; } > "$tmp"
    chmod 644 "$tmp"
    mv -f "$tmp" "$menu_folder/$name.desktop"
    if [ -f "$icons/$name.svg" ]; then cp -f "$icons/$name.svg" "$icon_folder/$name.svg"; fi
  done
  # The icon theme's cache, where the account has one, learns the new icons.
  if [ -f "$data_home/icons/hicolor/index.theme" ] && command -v gtk-update-icon-cache >/dev/null 2>&1; then
    gtk-update-icon-cache -q -t "$data_home/icons/hicolor" >/dev/null 2>&1 || true
  fi
  echo "Desktop entries and icons put into $menu_folder"
fi

register_type QLF "はがき宛名面レイアウト"
register_type QLR "はがき裏面レイアウト"
if command -v update-mime-database >/dev/null 2>&1; then
  update-mime-database "$data_home/mime" >/dev/null 2>&1 || echo "update-mime-database failed for $data_home/mime" >&2
  if [ "$system_prefix" = 1 ] && [ -f "$prefix/share/mime/packages/lumora6-qlf.xml" ]; then
    update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || echo "update-mime-database failed for $prefix/share/mime" >&2
  fi
fi
if command -v update-desktop-database >/dev/null 2>&1 && [ -w "$menu_folder" ]; then
  update-desktop-database "$menu_folder" >/dev/null 2>&1 || echo "update-desktop-database failed for $menu_folder" >&2
fi
echo "Postcard types registered in $data_home/mime"
# The installs that registered the types and entries, one prefix a line.
installs="$data_home/lumora6/installs.list"
mkdir -p "$(dirname "$installs")"
if ! grep -qxF -- "$prefix" "$installs" 2>/dev/null; then printf '%s\n' "$prefix" >> "$installs"; fi

# The household's data root is made for the group by prepare-data.sh, owned by root: it is looked
# at, not changed.
household_group=users
household_root=${LUMORA6_HOUSEHOLD_ROOT-/var/lib/lumora6/household}
data_path=$(tr -d '\r' < "$config/registry/HKLM.ini" 2>/dev/null | sed -n 's/^DataPath="\(.*\)"$/\1/p' | tail -n 1)
if [ -n "$household_root" ] && [ "${data_path%/}" = "${household_root%/}" ]; then
  if [ "$(stat -L -c '%G %a' "$household_root" 2>/dev/null)" = "$household_group 2770" ] &&
    getfacl -pc "$household_root" 2>/dev/null | grep -qx "default:group:$household_group:rwx" &&
    getfacl -pc "$household_root" 2>/dev/null | grep -qx 'default:other::---'; then
    echo "Data root opened to the household group: $household_root is the household's"
  else
    echo "Data root not opened: $household_root is not 2770 of the group $household_group with its default ACL" >&2
  fi
  exit 0
fi

# The privilege check tests the suite's settings store (the registry folder) and the prefix.
if [ ! -x "$prefix/bin/setuphook" ] || [ ! -x "$prefix/bin/privlauncher" ]; then
  echo "setuphook or privlauncher is not installed in $prefix/bin: privileges left as they are" >&2
  exit 0
fi
mkdir -p "$config/registry"
if LUMORA6_SYSCONF_DIR="$config/registry" LUMORA6_INSTALL_DIR="$prefix" "$prefix/bin/setuphook" check-privilege; then
  # privlauncher takes the data root from the registry store and refuses anything else; it ends
  # with 0 only when the data root was given to the household group, its reason on stderr
  # otherwise. An account outside the group cannot give its files to it: that is said with the
  # way in, as the README says it.
  household=users
  if why=$("$prefix/bin/privlauncher" /D 2>&1 >/dev/null); then
    echo "Data root opened to the household group (privlauncher)"
  elif [ "$(id -u)" -ne 0 ] && ! id -nG | tr ' ' '\n' | grep -qxF "$household"; then
    echo "Data root not opened: $(id -un) is not in the household group \"$household\"; join it with 'sudo adduser \"\$USER\" $household' and log in again, then run bash scripts/run.sh once more" >&2
  else
    why=${why//$'\n'/ }
    echo "Data root not opened to the household group (privlauncher): ${why:-no reason given}" >&2
  fi
else
  echo "No right to install here: the data root is left as it is" >&2
fi
