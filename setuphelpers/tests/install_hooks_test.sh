#!/usr/bin/env bash
# The install step's hooks and the removal script, run as a person would: from an installed
# prefix, without a display, as root and as a normal user (nobody) when the test runs as root.
# Usage: install_hooks_test.sh SOURCE_DIR LIB_FROM_BIN SETUPHOOK PRIVLAUNCHER LIBPRIVCHECK LIBUNINSTHOOK
set -euo pipefail
source_dir=$1 lib_from_bin=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
fail() { echo "FAIL: $*" >&2; exit 1; }

# An installed prefix of the user's own, as run.sh makes it.
make_prefix() {
  local prefix=$1
  mkdir -p "$prefix/bin" "$prefix/bin/$lib_from_bin" "$prefix/share/applications"
  cp "$setuphook" "$privlauncher" "$prefix/bin/"
  cp "$libprivcheck" "$libuninsthook" "$prefix/bin/$lib_from_bin/"
  printf '[Desktop Entry]\nType=Application\nName=postcardprint\nExec=postcardprint %%f\n' \
    > "$prefix/share/applications/jp.orvanta.Lumora6.postcardprint.desktop"
}
setuphook=$3 privlauncher=$4 libprivcheck=$5 libuninsthook=$6
cp -r "$source_dir/scripts" "$tmp/scripts"
chmod -R a+rX "$tmp/scripts"

# Something beside the suite that nothing may touch.
mkdir -p "$tmp/neighbour"
echo keep > "$tmp/neighbour/file"
# The neighbour and the installed programs; prepare-data.sh adds the prefix's share/lumora6.
snapshot() {
  find "$tmp/neighbour" "$prefix" -path "$prefix/share/lumora6" -prune -o -type d -printf '%p %m %u %g\n' \
    -o -printf '%p %m %u %g %s %T@\n' | sort
}
etc_before=$( [ -e /etc/lumora6 ] && echo present || echo absent )

run_case() {   # run_case USER-LABEL COMMAND-PREFIX...
  local who=$1; shift
  local home=$tmp/home-$who
  prefix=$tmp/prefix-$who
  make_prefix "$prefix"
  mkdir -p "$home/.config"
  # Another program opened the address-side layouts before the suite.
  printf '[Default Applications]\napplication/x-lumora6-qlf=otherpostcard.desktop\ntext/plain=editor.desktop\n' \
    > "$home/.config/mimeapps.list"
  # Run as root, the other account's case gets its folders as that account would have them.
  [ "$who" != nobody ] || chown -R nobody:nogroup "$home" "$prefix"
  local before
  before=$(snapshot)
  local run=("$@" env -i PATH="$PATH" HOME="$home" LANG=C.UTF-8)
  "${run[@]}" bash "$tmp/scripts/prepare-data.sh" "$prefix" > "$tmp/out-$who" 2>&1 || { cat "$tmp/out-$who"; fail "$who: prepare-data"; }
  "${run[@]}" bash "$tmp/scripts/install-hooks.sh" "$prefix" >> "$tmp/out-$who" 2>&1 || { cat "$tmp/out-$who"; fail "$who: install-hooks"; }

  local mime=$home/.local/share/mime data=$home/.local/share/lumora6/data
  [ -f "$mime/packages/lumora6-qlf.xml" ] && [ -f "$mime/packages/lumora6-qlr.xml" ] || fail "$who: MIME packages"
  grep -qi 'x-lumora6-qlr:\*\.qlr' "$mime/globs2" || fail "$who: .QLR not in the MIME database"
  grep -q '^application/x-lumora6-qlf=jp.orvanta.Lumora6.postcardprint.desktop$' "$home/.config/mimeapps.list" || fail "$who: default program"
  grep -q '^B4LMR6=otherpostcard.desktop$' "$home/.local/share/lumora6/associations.list" || fail "$who: earlier program kept"
  # The last line says what privlauncher did: opened for root and for a member of the household
  # group; for an account outside it, that it is outside and how to join.
  local opened='^Data root opened to the household group' outside='not in the household group "users"; join it with .sudo adduser "\$USER" users. and log in again'
  if [ "$who" = root ] || "${run[@]}" id -nG | tr ' ' '\n' | grep -qx users; then
    grep -q "$opened" "$tmp/out-$who" || { cat "$tmp/out-$who"; fail "$who: the data root not reported opened"; }
    getfacl -p "$data/Def" | grep -q '^default:group:users:rwx' || { cat "$tmp/out-$who"; fail "$who: data root not opened"; }
  else
    grep -q "$outside" "$tmp/out-$who" || { cat "$tmp/out-$who"; fail "$who: not told that it is outside the household group"; }
    ! grep -q "$opened" "$tmp/out-$who" || { cat "$tmp/out-$who"; fail "$who: reported opened, though outside the household group"; }
    ! getfacl -p "$data/Def" | grep -q "^# group: users$" || { getfacl -p "$data/Def"; cat "$tmp/out-$who"; fail "$who: data root opened while outside the group"; }
  fi
  # A second install keeps the first saved program.
  "${run[@]}" bash "$tmp/scripts/install-hooks.sh" "$prefix" >> "$tmp/out-$who" 2>&1 || fail "$who: second install"
  grep -q '^B4LMR6=otherpostcard.desktop$' "$home/.local/share/lumora6/associations.list" || fail "$who: saved program replaced"

  "${run[@]}" bash "$tmp/scripts/uninstall.sh" "$prefix" >> "$tmp/out-$who" 2>&1 || { cat "$tmp/out-$who"; fail "$who: uninstall"; }
  [ ! -f "$mime/packages/lumora6-qlr.xml" ] || fail "$who: .QLR package left"
  ! grep -qi 'x-lumora6-qlr' "$mime/globs2" || fail "$who: .QLR still in the MIME database"
  grep -q '^application/x-lumora6-qlf=otherpostcard.desktop$' "$home/.config/mimeapps.list" || fail "$who: earlier program not back"
  grep -q '^text/plain=editor.desktop$' "$home/.config/mimeapps.list" || fail "$who: other associations lost"
  ! grep -q 'B4LMR6' "$home/.local/share/lumora6/associations.list" || fail "$who: saved value left"
  [ -d "$data/Def" ] || fail "$who: the family's data went"
  [ "$(snapshot)" = "$before" ] || { diff <(echo "$before") <(snapshot) >&2; fail "$who: something outside the user's folders changed"; }
  echo "ok: $who"
}

if [ "$(id -u)" = 0 ]; then
  run_case root
  run_case nobody setpriv --reuid=65534 --regid=65534 --clear-groups
else
  run_case user
fi
etc_after=$( [ -e /etc/lumora6 ] && echo present || echo absent )
[ "$etc_before" = "$etc_after" ] || fail "/etc/lumora6 changed"
