#!/usr/bin/env bash
# The test command on a small checkout of its own (this checkout's test command, test runner and
# presets, a project whose tests are shell scripts), as a family's desktop runs it: the suite's
# panel runs from the checkout's install, writing its settings and cache, a program of the test
# build runs by hand, and another program fills /tmp (the suite's names among them, made by
# programs outside the run), the temporary folder and ~/.cache meanwhile. The command passes
# there. Then tests that leave a process, a file in the home, files in /tmp and one in the run's
# own temporary folder: it fails and names each.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
top=$(cd "$here/.." && pwd)
work=$(mktemp -d)
co=$work/checkout
writer=
panel=
by_hand=
cleanup() {
  [ -z "$by_hand" ] || kill "$by_hand" 2>/dev/null || true
  [ -z "$writer" ] || kill "$writer" 2>/dev/null || true
  [ -z "$panel" ] || kill "$panel" 2>/dev/null || true
  [ ! -s "$work/left.pid" ] || kill "$(cat "$work/left.pid")" 2>/dev/null || true
  rm -rf "$work" /tmp/"$(basename "$work")"-* \
    /tmp/lumora-test-"$(basename "$work")"-* /tmp/lumora6-addressbook-*"$(basename "$work")" \
    /tmp/.X"${other_display:-none}"-lock /tmp/.X"${own_display:-none}"-lock
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The runner's own home and temporary folder, so that nothing here touches the real ones.
export HOME=$work/home TMPDIR=$work/tmp
unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME CCACHE_DIR SUITE_MOC_CACHE
mkdir -p "$HOME/.cache/infopanel" "$HOME/.config/lumora6" "$TMPDIR"
mkdir -p "$co/scripts" "$co/cmake" "$co/_install/bin"
cp "$here/test.sh" "$co/scripts/"
cp "$top/cmake/run-test.sh" "$co/cmake/"
cp "$top/CMakePresets.json" "$co/"
# The packages are the machine's already.
echo 'exit 0' >"$co/scripts/install-deps.sh"

write_project() { # write_project TEST...: the checkout's tests, each a script of tests/
  {
    echo 'cmake_minimum_required(VERSION 3.25)'
    echo 'project(fixture NONE)'
    echo 'enable_testing()'
    for t in "$@"; do
      echo "add_test(NAME $t COMMAND bash \${PROJECT_SOURCE_DIR}/cmake/run-test.sh bash \${PROJECT_SOURCE_DIR}/tests/$t.sh)"
    done
  } >"$co/CMakeLists.txt"
}
mkdir -p "$co/tests"
# A test that writes only into its own folders, as every test of the suite does.
cat >"$co/tests/tidy.sh" <<SH
: >"$work/tidy.started"
SH
cat >>"$co/tests/tidy.sh" <<'SH'
mkdir -p "$HOME/.cache/lumora6-cards" "$HOME/.config/lumora6"
echo x >"$TMPDIR/lumora6-addressbook-1-a"
echo x >"$HOME/.config/lumora6/lumora6.ini"
sleep 2 &
wait
SH
write_project tidy

# The family's panel from the checkout's install: it keeps writing its settings and its cache.
# And a program of the test build run by hand meanwhile.
cp "$(command -v bash)" "$co/_install/bin/infopanel"
mkdir -p "$co/build/tests"
cp "$(command -v sleep)" "$co/build/tests/by_hand_tests"
(
  unset SUITE_TEST_RUN SUITE_TEST_FOLDER
  exec "$co/build/tests/by_hand_tests" 600
) &
by_hand=$!
(
  unset SUITE_TEST_RUN SUITE_TEST_FOLDER
  exec "$co/_install/bin/infopanel" -c '
    while :; do
      date >"$HOME/.config/lumora6/panel.log"
      : >"$HOME/.cache/infopanel/tile-$RANDOM"
      sleep 0.2
    done'
) &
panel=$!
# Another program of the desktop, filling /tmp, the temporary folder and ~/.cache.
other_display=$((40000 + RANDOM % 10000))
own_display=$((other_display + 10000))
(
  n=0
  while :; do
    n=$((n + 1))
    mkdir -p "$HOME/.cache/dconf" "$HOME/.cache/openbox"
    : >"$HOME/.cache/dconf/user-$n"
    : >"$HOME/.cache/openbox/openbox-$n.log"
    : >"/tmp/$(basename "$work")-X$n-lock"
    : >"$TMPDIR/desktop-$n"
    # While the tests run: a test program started by hand, outside the test command, and the
    # address book started so (its work folder carries its process number); another desktop's
    # X server.
    if [ -e "$work/tidy.started" ] && [ $((n % 5)) = 0 ]; then
      mkdir "/tmp/lumora-test-$(basename "$work")-$n"
      mkdir "/tmp/lumora6-addressbook-$BASHPID-$n$(basename "$work")"
      [ -e "/tmp/.X$other_display-lock" ] || printf '%10d\n' "$BASHPID" >"/tmp/.X$other_display-lock"
    fi
    sleep 0.2
  done
) &
writer=$!

if ! bash "$co/scripts/test.sh" >"$work/busy.out" 2>&1; then
  fail "the test command failed beside the panel and the writer: $(cat "$work/busy.out")"
fi
grep -q "100% tests passed" "$work/busy.out" || fail "the fixture's test did not run: $(cat "$work/busy.out")"
kill -0 "$panel" 2>/dev/null || fail "the family's panel was ended"
kill -0 "$by_hand" 2>/dev/null || fail "the program run by hand was ended"
ls "$HOME"/.cache/dconf/user-* >/dev/null 2>&1 || fail "the writer wrote nothing into ~/.cache"
[ -e "/tmp/.X$other_display-lock" ] || fail "the writer made no X server's lock while the tests ran"

# Tests that leave things behind: a process, a folder in the runner's home, in /tmp a work folder
# of its own and its X server's lock, and a file in the run's own temporary folder (beside the
# test's own folder, which goes with it).
cat >"$co/tests/leaves_process.sh" <<SH
setsid sleep 301 </dev/null >/dev/null 2>&1 &
echo \$! >"$work/left.pid"
SH
cat >"$co/tests/leaves_files.sh" <<SH
mkdir -p "$HOME/.cache/lumora6-left"
: >"\$SUITE_TEST_FOLDER/../stray.lck"
# A work folder of its own number in /tmp and the lock of an X server of its own.
mkdir "/tmp/lumora6-addressbook-\$\$-own$(basename "$work")"
printf '%10d\n' \$\$ >"/tmp/.X$own_display-lock"
sleep 2
SH
write_project tidy leaves_process leaves_files
if bash "$co/scripts/test.sh" >"$work/left.out" 2>&1; then
  fail "the test command passed though its tests left things: $(cat "$work/left.out")"
fi
grep -q "processes the tests started still run" "$work/left.out" ||
  fail "the process is not named: $(cat "$work/left.out")"
grep -q "sleep 301" "$work/left.out" || fail "the left process's command is not shown: $(cat "$work/left.out")"
grep -qF "$HOME/.cache/lumora6-left" "$work/left.out" ||
  fail "the folder in the home is not named: $(cat "$work/left.out")"
grep -qE "l6run\.[^/]*/stray\.lck" "$work/left.out" ||
  fail "the file in the run's own folder is not named: $(cat "$work/left.out")"
grep -qE "/tmp/lumora6-addressbook-[0-9]+-own" "$work/left.out" ||
  fail "the test's own work folder in /tmp is not named: $(cat "$work/left.out")"
grep -qF "/tmp/.X$own_display-lock" "$work/left.out" ||
  fail "the test's own X server's lock is not named: $(cat "$work/left.out")"
if grep -qE "infopanel|by_hand|dconf|openbox|desktop-|tile-|panel\.log|$(basename "$work")-X|lumora-test-|addressbook-[0-9]+-[0-9]|X$other_display" "$work/left.out"; then
  fail "what the desktop made is counted: $(cat "$work/left.out")"
fi
ls "$TMPDIR" | grep -q '^l6run\.' && fail "the run's own folder outlived it: $(ls "$TMPDIR")"

((failures == 0)) || exit 1
echo "test command: passes beside the family's panel and a writer of /tmp and ~/.cache; names a left process and left files"
