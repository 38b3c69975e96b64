#!/usr/bin/env bash
# The removal with an install manifest as CMake writes it (the last line without a line break,
# files of the prefix's top named "PREFIX/./NAME"): every file it lists goes, and so do the bus
# files and folder names the install writes without listing them; a file the manifest names
# outside the prefix, or through "..", stays, and so does what the family keeps elsewhere.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

prefix="$work/prefix"
mkdir -p "$prefix/bin" "$prefix/share/lumora6" "$prefix/share/dbus-1/services" "$work/outside"
for f in bin/organizer bin/setuphook Backup.ini share/lumora6/help.html share/lumora6/dbus-session.conf \
  share/lumora6/DirName.ini share/dbus-1/services/jp.orvanta.Lumora6.organizer.service; do
  echo x > "$prefix/$f"
done
echo keep > "$work/outside/data.txt"
echo keep > "$prefix/share/lumora6/family-note.txt"
printf '%s\n' "$prefix/bin/organizer" "$prefix/./Backup.ini" "$prefix/share/lumora6/help.html" \
  "$work/outside/data.txt" "$prefix/../outside/data.txt" > "$work/manifest"
printf '%s' "$prefix/bin/setuphook" >> "$work/manifest"

HOME="$work/home" bash "$here/uninstall.sh" "$prefix" "$work/manifest" > "$work/out" 2>&1 ||
  fail "the removal failed: $(cat "$work/out")"
left=$(cd "$prefix" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./share ./share/lumora6 ./share/lumora6/family-note.txt " ] ||
  fail "left in the prefix: $left"
[ -f "$work/outside/data.txt" ] || fail "a file outside the prefix was removed"

((failures == 0)) || exit 1
echo "uninstall: every listed file and the unlisted install files go; nothing outside the prefix"
