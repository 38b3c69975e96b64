#!/usr/bin/env bash
# Removes the suite's registrations through its uninstaller hook: the postcard layout types
# get back the program that opened them before (or leave the user's MIME database), and the
# suite's D-Bus service files and desktop entries of the user go, with the entries and icons
# the install copied into the account's data folder for this prefix. Then the files that the
# install put into PREFIX (the build's install manifest) are removed. The family's data root
# stays. Works as root and as a normal user, without a display.
# Usage: uninstall.sh PREFIX [INSTALL_MANIFEST]
set -euo pipefail
prefix=$(cd "$1" && pwd)
manifest=${2:-}
if [ -x "$prefix/bin/setuphook" ]; then
  LUMORA6_INSTALL_DIR="$prefix" "$prefix/bin/setuphook" uninstall
else
  echo "setuphook is not installed in $prefix/bin: registrations left as they are" >&2
fi
# The desktop entries and icons install-hooks.sh copied into the account's data folder for
# this prefix (each entry carries the prefix it starts); another install's stay. Where another
# install that registered itself (lumora6/installs.list, which the hook above has taken this
# prefix out of) has the same entry, its entry and icon take the place of this one's.
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
menu_folder="$data_home/applications"
icon_folder="$data_home/icons/hicolor/scalable/apps"
others=()
if [ -f "$data_home/lumora6/installs.list" ]; then
  while IFS= read -r other; do
    [ -n "$other" ] && [ "$other" != "$prefix" ] && [ -d "$other/share/applications" ] && others+=("$other")
  done < "$data_home/lumora6/installs.list"
fi
for entry in "$menu_folder"/jp.orvanta.Lumora6.*.desktop; do
  [ -f "$entry" ] || continue
  grep -qxF "X-Lumora6-Prefix=${prefix//\\/\\\\}" "$entry" || continue
  name=$(basename "$entry" .desktop)
  rm -f -- "$entry" "$icon_folder/$name.svg"
  for other in "${others[@]}"; do
    [ -f "$other/share/applications/$name.desktop" ] || continue
    { cat "$other/share/applications/$name.desktop"; printf 'X-Lumora6-Prefix=%s\n' "${other//\\/\\\\}"; } > "$entry"
    if [ -f "$other/share/icons/hicolor/scalable/apps/$name.svg" ]; then
      cp -f "$other/share/icons/hicolor/scalable/apps/$name.svg" "$icon_folder/$name.svg"
    fi
    break
  done
done
if command -v update-desktop-database >/dev/null 2>&1 && [ -d "$menu_folder" ] && [ -w "$menu_folder" ]; then
  update-desktop-database "$menu_folder" >/dev/null 2>&1 || true
fi
# The layout types install-hooks.sh put into a system prefix's own MIME database.
mime="$prefix/share/mime"
if compgen -G "$mime/packages/lumora6-ql[fr].xml" >/dev/null; then
  rm -f -- "$mime"/packages/lumora6-ql[fr].xml
  if compgen -G "$mime/packages/*.xml" >/dev/null; then
    if command -v update-mime-database >/dev/null 2>&1; then update-mime-database "$mime" >/dev/null 2>&1 || true; fi
  else
    # Nothing else was registered there: the database was the suite's alone.
    rm -rf -- "$mime"
  fi
fi
if [ -n "$manifest" ] && [ -f "$manifest" ]; then
  # CMake ends the manifest's last line without a line break, and names files installed into
  # the prefix's top as "PREFIX/./NAME".
  while IFS= read -r file || [ -n "$file" ]; do
    while [[ $file == *"/./"* ]]; do file=${file//\/.\//\/}; done
    case "$file" in
      "$prefix"/*) ;;
      *) continue ;;   # only what lies inside the prefix
    esac
    case "$file" in
      */../*) continue ;;
    esac
    if [ -f "$file" ] || [ -L "$file" ]; then rm -f -- "$file"; fi
  done < "$manifest"
  # What the install wrote without listing it: the bus configuration and service files (made by
  # the install step itself) and the folder names of the data preparation.
  rm -f -- "$prefix/share/lumora6/dbus-session.conf" "$prefix/share/lumora6/DirName.ini" \
    "$prefix"/share/dbus-1/services/jp.orvanta.Lumora6.*.service
  # Folders the install made and that are now empty.
  # The prefix's menu folder (a system prefix's is the desktop's): its cache forgets the
  # entries that went, and goes when no entry is left.
  apps="$prefix/share/applications"
  if [ -d "$apps" ]; then
    if compgen -G "$apps/*.desktop" >/dev/null; then
      if command -v update-desktop-database >/dev/null 2>&1 && [ -w "$apps" ]; then
        update-desktop-database "$apps" >/dev/null 2>&1 || true
      fi
    else
      rm -f -- "$apps/mimeinfo.cache"
    fi
  fi
  find "$prefix" -mindepth 1 -depth -type d -empty -delete 2>/dev/null || true
fi
echo "Removed the suite's registrations${manifest:+ and the files of $manifest}"
