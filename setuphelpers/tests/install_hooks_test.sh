#!/usr/bin/env bash
# The install step's hooks and the removal script, run as a person would: from an installed
# prefix, without a display, as root and as a normal user (nobody) when the test runs as root.
# As root, two members of the household group (users) then share the household's data root: the
# first member's run makes it (through sudo) and moves that member's private data root into it,
# the second's finds it and moves nothing.
# Usage: install_hooks_test.sh SOURCE_DIR LIB_FROM_BIN SETUPHOOK PRIVLAUNCHER LIBPRIVCHECK LIBUNINSTHOOK DATASETUP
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
  cp "$setuphook" "$privlauncher" "$datasetup" "$prefix/bin/"
  cp "$libprivcheck" "$libuninsthook" "$prefix/bin/$lib_from_bin/"
  printf '[Desktop Entry]\nType=Application\nName=postcardprint\nExec=postcardprint %%f\n' \
    > "$prefix/share/applications/jp.orvanta.Lumora6.postcardprint.desktop"
}
setuphook=$3 privlauncher=$4 libprivcheck=$5 libuninsthook=$6 datasetup=$7
# The household's data root of this test; an account outside the group never makes it.
household=$tmp/var/lumora6/household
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
  # A member of the household group running the test gets its private data root here too: the
  # household's is tried by household_case, as root.
  local shared=$household
  if "$@" id -nG | tr ' ' '\n' | grep -qx users; then shared=; fi
  local run=("$@" env -i PATH="$PATH" HOME="$home" LANG=C.UTF-8 LUMORA6_HOUSEHOLD_ROOT="$shared")
  "${run[@]}" bash "$tmp/scripts/prepare-data.sh" "$prefix" > "$tmp/out-$who" 2>&1 || { cat "$tmp/out-$who"; fail "$who: prepare-data"; }
  "${run[@]}" bash "$tmp/scripts/install-hooks.sh" "$prefix" >> "$tmp/out-$who" 2>&1 || { cat "$tmp/out-$who"; fail "$who: install-hooks"; }

  local mime=$home/.local/share/mime data=$home/.local/share/lumora6/data
  [ ! -e "$household" ] || fail "$who: the household's data root made for an account outside the group"
  [ "$(stat -c %a "$prefix/share/lumora6/DirName.ini")" = 644 ] || fail "$who: DirName.ini is not readable by every account"
  grep -q "^Path=\"$prefix/share/lumora6/\"" "$home/.config/lumora6/registry/HKLM.ini" || fail "$who: install folder not recorded"
  grep -q "^DataPath=\"$data/\"" "$home/.config/lumora6/registry/HKLM.ini" || fail "$who: data root not recorded"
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

  # A second install's run: the registry store names the install just made.
  local second=$tmp/second-$who
  make_prefix "$second"
  [ "$who" != nobody ] || chown -R nobody:nogroup "$second"
  "${run[@]}" bash "$tmp/scripts/prepare-data.sh" "$second" >> "$tmp/out-$who" 2>&1 || { cat "$tmp/out-$who"; fail "$who: prepare-data of a second install"; }
  grep -q "^Path=\"$second/share/lumora6/\"" "$home/.config/lumora6/registry/HKLM.ini" || fail "$who: the second install not recorded"
  [ "$(grep -c '^Path=' "$home/.config/lumora6/registry/HKLM.ini")" = 1 ] || fail "$who: two install folders recorded"
  echo "ok: $who"
}

# member NAME UID: runs the rest as that account, of the household group, with a sudo that only
# notes what it was asked (the account owns the test's folder where the household's root goes).
member() {
  local name=$1 uid=$2; shift 2
  local home=$tmp/home-$name
  mkdir -p "$home" && chown "$uid" "$home"
  setpriv --reuid="$uid" --regid="$uid" --groups=100 env -i PATH="$tmp/fake-bin:$PATH" HOME="$home" \
    LANG=C.UTF-8 LUMORA6_HOUSEHOLD_ROOT="$household" SUDO_LOG="$tmp/sudo.log" "$@"
}

household_case() {
  prefix=$tmp/prefix-household
  make_prefix "$prefix"
  mkdir -p "$prefix/share/lumora6/Def/Comdef" "$prefix/share/lumora6/Def/Ryodef"
  echo template > "$prefix/share/lumora6/Def/Comdef/Family.mdb"
  echo recipes > "$prefix/share/lumora6/Def/Ryodef/Ryori.mdb"
  touch "$prefix/share/lumora6/Def/Comdef/.inilock"
  chmod -R a+rX "$prefix"
  mkdir -p "$tmp/fake-bin" "$tmp/var"
  printf '#!/bin/sh\necho "$*" >> "$SUDO_LOG"\nexec "$@"\n' > "$tmp/fake-bin/sudo"
  chmod 755 "$tmp/fake-bin/sudo"
  chown 1 "$tmp/var"
  : > "$tmp/sudo.log" && chmod 666 "$tmp/sudo.log"

  # The first member has used the suite alone: a family in the private data root.
  local mother=$tmp/home-mother/.local/share/lumora6/data
  mkdir -p "$mother/com" "$mother/kakeibo/sub"
  echo 'the family' > "$mother/com/Family.mdb"
  head -c 300000 /dev/urandom > "$mother/kakeibo/Kakeibo.mdb"
  echo nested > "$mother/kakeibo/sub/2026.dat"
  local sums
  sums=$(cd "$mother" && find . -type f -exec sha256sum {} + | sort)
  chown -R 1 "$tmp/home-mother"
  member mother 1 bash "$tmp/scripts/prepare-data.sh" "$prefix" > "$tmp/out-mother" 2>&1 || { cat "$tmp/out-mother"; fail "mother: prepare-data"; }
  member mother 1 bash "$tmp/scripts/install-hooks.sh" "$prefix" >> "$tmp/out-mother" 2>&1 || { cat "$tmp/out-mother"; fail "mother: install-hooks"; }
  grep -q "install -d -m 2770 -g users $household" "$tmp/sudo.log" || { cat "$tmp/out-mother"; fail "mother: the household's root not made through sudo"; }
  [ "$(stat -c '%G %a' "$household")" = "users 2770" ] || fail "household root: $(stat -c '%G %a' "$household")"
  getfacl -pc "$household" | grep -qx 'default:group:users:rwx' || fail "household root: no default ACL for the group"
  getfacl -pc "$household" | grep -qx 'default:other::---' || fail "household root: the default ACL gives others something"
  grep -q "^Moved the family's data from .*/home-mother/.local/share/lumora6/data into the household's data root $household" "$tmp/out-mother" ||
    { cat "$tmp/out-mother"; fail "mother: the move not told"; }
  [ ! -e "$mother" ] || fail "mother: the private data root was not removed after the move"
  [ "$(cd "$household" && find ./com/Family.mdb ./kakeibo -type f -exec sha256sum {} + | sort)" = "$sums" ] ||
    fail "mother: the moved files differ from the family's"
  [ "$(cat "$household/com/Family.mdb")" = 'the family' ] || fail "mother: the family registry replaced by the template"
  [ "$(cat "$household/ryori/Ryori.mdb")" = recipes ] || fail "mother: the recipe book's template not copied"
  [ ! -e "$household/Def/Comdef/.inilock" ] || fail "mother: a lock file copied as a template"
  grep -q "^DataPath=\"$household/\"" "$tmp/home-mother/.config/lumora6/registry/HKLM.ini" || fail "mother: the household's root not recorded"
  grep -q "^Data root opened to the household group: $household is the household's" "$tmp/out-mother" || { cat "$tmp/out-mother"; fail "mother: the household's root not reported"; }
  [ -z "$(find "$household" -perm /o=rwx)" ] || { find "$household" -perm /o=rwx -ls; fail "household root: something open to other accounts"; }
  [ -z "$(find "$household" ! -group users)" ] || { find "$household" ! -group users -ls; fail "household root: something not of the group"; }

  # The second member, with a private data root of its own from before: the household's is found
  # and used, nothing is moved, nothing made again.
  local father=$tmp/home-father/.local/share/lumora6/data
  mkdir -p "$father/com" && echo 'father alone' > "$father/com/Family.mdb" && chown -R 2 "$tmp/home-father"
  : > "$tmp/sudo.log"
  member father 2 bash "$tmp/scripts/prepare-data.sh" "$prefix" > "$tmp/out-father" 2>&1 || { cat "$tmp/out-father"; fail "father: prepare-data"; }
  [ ! -s "$tmp/sudo.log" ] || fail "father: sudo asked again: $(cat "$tmp/sudo.log")"
  [ "$(cat "$father/com/Family.mdb")" = 'father alone' ] || fail "father: his own data root changed"
  grep -q "is left as it is" "$tmp/out-father" || { cat "$tmp/out-father"; fail "father: not told that his own data root stays"; }
  [ "$(member father 2 cat "$household/com/Family.mdb")" = 'the family' ] || fail "father cannot read the family's data"
  member father 2 sh -c "echo more >> '$household/kakeibo/sub/2026.dat'" || fail "father cannot write the family's data"
  grep -q "^DataPath=\"$household/\"" "$tmp/home-father/.config/lumora6/registry/HKLM.ini" || fail "father: the household's root not recorded"
  # An account outside the group reads nothing there.
  ! setpriv --reuid=65534 --regid=65534 --clear-groups cat "$household/com/Family.mdb" 2>/dev/null || fail "an outsider reads the family's data"
  echo "ok: household"
}

# A private data root with a link in it is not moved: nothing is copied, nothing removed.
household_link_case() {
  rm -rf "$household"
  local mother=$tmp/home-sister/.local/share/lumora6/data
  mkdir -p "$mother/com" && echo mine > "$mother/com/Family.mdb"
  ln -s /etc/passwd "$mother/com/Address.mdb"
  chown -R 1 "$tmp/home-sister"
  if member sister 1 bash "$tmp/scripts/prepare-data.sh" "$prefix" > "$tmp/out-sister" 2>&1; then
    cat "$tmp/out-sister"; fail "sister: a data root with a link moved"
  fi
  grep -q "the family's data stays in .*Address.mdb" "$tmp/out-sister" || { cat "$tmp/out-sister"; fail "sister: the refusal does not name the link"; }
  [ "$(cat "$mother/com/Family.mdb")" = mine ] || fail "sister: her data root changed"
  [ -z "$(find "$household" -type f)" ] || fail "sister: files copied though the move was refused"
  echo "ok: household, a link in the private data root"

  # Without the right to make it, the household's data root is named with the way to make it, and
  # nothing is prepared elsewhere.
  rm -rf "$household"
  printf '#!/bin/sh\necho "Sorry, user may not run sudo" >&2\nexit 1\n' > "$tmp/fake-bin/sudo"
  if member aunt 1 bash "$tmp/scripts/prepare-data.sh" "$prefix" > "$tmp/out-aunt" 2>&1; then
    cat "$tmp/out-aunt"; fail "aunt: prepared without the household's data root"
  fi
  grep -q "An administrator makes it once with:" "$tmp/out-aunt" || { cat "$tmp/out-aunt"; fail "aunt: the way to make the household's data root not named"; }
  [ ! -e "$tmp/home-aunt/.local/share/lumora6/data" ] || fail "aunt: a private data root made instead"
  echo "ok: household, no right to make its data root"
}

if [ "$(id -u)" = 0 ]; then
  run_case root
  run_case nobody setpriv --reuid=65534 --regid=65534 --clear-groups
  household_case
  household_link_case
else
  run_case user
fi
etc_after=$( [ -e /etc/lumora6 ] && echo present || echo absent )
[ "$etc_before" = "$etc_after" ] || fail "/etc/lumora6 changed"
