#!/usr/bin/env bash
# Runs one test program (CTest's command) in folders of its own: a home, settings, data, cache,
# state and runtime folder, a temporary folder and the suite's settings folder, all below one
# folder made here in the runner's temporary folder and removed when the program ends, so that
# nothing a test writes reaches the runner's own home or temporary folder and no test sees
# another's files. The compiler caches stay the runner's (the fuzz builds use them).
#   run-test.sh PROGRAM [ARGUMENT...]
set -u
real_cache=${XDG_CACHE_HOME:-${HOME:-/nonexistent}/.cache}
export CCACHE_DIR=${CCACHE_DIR:-$real_cache/ccache}
export SUITE_MOC_CACHE=${SUITE_MOC_CACHE:-$real_cache/lumora-moc}
own=$(mktemp -d "${TMPDIR:-/tmp}/lumora6-test.XXXXXX") || exit 1
# Entered by every account, as a home is: a test run as root checks other accounts' views.
chmod 755 "$own"
mkdir -p "$own/home" "$own/tmp" "$own/runtime" "$own/config"
chmod 755 "$own/home" "$own/tmp"
chmod 700 "$own/runtime"
export HOME=$own/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
export XDG_RUNTIME_DIR=$own/runtime TMPDIR=$own/tmp LUMORA6_CONFIG_DIR=$own/config
# Every process the program starts carries this (a bus passes it on to what it starts).
export SUITE_TEST_FOLDER=$own
# The processes that carry it (this script's own does not: it was set here).
carrying() {
  local file pids=
  for file in $(env -u SUITE_TEST_FOLDER grep -lzxF "SUITE_TEST_FOLDER=$own" /proc/[0-9]*/environ 2>/dev/null); do
    file=${file#/proc/}
    pids+=" ${file%/environ}"
  done
  echo $pids
}
cleanup() {
  chmod -R u+rwX "$own" 2>/dev/null
  rm -rf "$own"
}
child=
forward() { [ -n "$child" ] && kill -s "$1" "$child" 2>/dev/null; }
trap 'forward TERM' TERM
trap 'forward INT' INT
trap 'forward HUP' HUP
# Started in the background, so that the signals above reach this script while it waits; the
# program gets SIGINT and SIGQUIT as CTest gave them (a background command would ignore them).
(
  trap - INT QUIT
  exec "$@"
) &
child=$!
status=0
# wait returns early when a signal arrives; the program's own end is waited for again.
while :; do
  wait "$child"
  status=$?
  kill -0 "$child" 2>/dev/null || break
done
# A program ended by a signal prints nothing of it, and what it wrote to a pipe unflushed is lost:
# the signal is named, so that a run that fails with no failure in its output says how it ended.
if [ "$status" -gt 128 ] && [ "$status" -lt 160 ]; then
  echo "run-test: $1 ended by signal $((status - 128)) ($(kill -l $((status - 128)) 2>/dev/null))" >&2
fi
# What the program started may still be ending (a bus's services take a moment after the bus):
# the folders go once nothing uses them. What still runs then is named, and the test command
# fails on it.
left=
for _ in $(seq 100); do
  left=$(carrying)
  [ -n "$left" ] || break
  sleep 0.1
done
if [ -n "$left" ]; then
  echo "run-test: still running after the test:" >&2
  for pid in $left; do echo "  $pid $(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline")" >&2; done
fi
cleanup
exit $status
