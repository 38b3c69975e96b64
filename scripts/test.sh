#!/usr/bin/env bash
# Installs what is missing, builds everything with the tests and runs every test. The tests are
# switched on explicitly, so a build folder configured otherwise still gets them.
# SUITE_JOBS limits the parallel build and test jobs; arguments are passed on to CTest (e.g.
# -R NAME to run some programs only). Every test program leaves its GoogleTest report in
# build/test-results/; the skipped cases are named at the end, and SUITE_NO_SKIPS=1 (CI's run
# as root, where every case can run) fails the run when there is one.
# Nothing may outlive the tests or stay behind them, and only what this run made counts: the
# machine (a family's desktop, other work) writes into the home and /tmp meanwhile and may run the
# suite's installed programs. The run fails when, after CTest, a process of its own tree still
# runs (every test inherits the run's mark), when its own temporary folder (each test's folders
# lie in it, made and removed by cmake/run-test.sh) holds anything, when the home holds something
# new under a name the suite makes, or when /tmp holds a work folder or an X server's lock of
# one of the run's processes.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
bash scripts/install-deps.sh
jobs=${SUITE_JOBS:-$(nproc)}
cmake --preset default -DSUITE_BUILD_TESTS=ON >/dev/null
cmake --build --preset default -j "$jobs"
results="$top/build/test-results"
rm -rf "$results"
mkdir -p "$results"

tmp=${TMPDIR:-/tmp}
cache=${XDG_CACHE_HOME:-$HOME/.cache}
# The run's own temporary folder, entered by every account as a test's own folders are.
run_tmp=$(mktemp -d "$tmp/l6run.XXXXXX")
chmod 755 "$run_tmp"
remove_run_tmp() {
  chmod -R u+rwX "$run_tmp" 2>/dev/null || true
  rm -rf "$run_tmp"
}
trap remove_run_tmp EXIT

# The names the suite makes: its own prefix, its fixed work names, and its programs' names (Qt
# names a program's cache and settings folders after it).
programs=" $({ grep -rhoE 'TYPE EXECUTABLE FILES "[^"]*"' build --include=cmake_install.cmake 2>/dev/null || true; } |
  sed 's|.*/||; s|"$||' | sort -u | tr '\n' ' ') "
suite_name() { # suite_name NAME
  local lower=${1,,}
  case $lower in *lumora* | lane6* | orvanta_*) return 0 ;; esac
  [[ "$programs" == *" $1 "* ]]
}
# What the home and /tmp hold; the checkout, the compiler caches (which the fuzz builds fill) and
# CI's own cache of a fresh root (scripts/fresh-root.sh) are not the tests'.
home_listing() {
  find "$HOME" -xdev \( -path "$top" -o -path "${CCACHE_DIR:-$cache/ccache}" \
    -o -path "${SUITE_MOC_CACHE:-$cache/lumora-moc}" -o -path "$cache/lumora6-ci" \
    -o -path "$run_tmp" \) -prune -o -print 2>/dev/null | sort
}
# The temporary folder and /tmp, where some programs write whatever TMPDIR says.
tmp_listing() {
  find "$tmp" /tmp -xdev -mindepth 1 -maxdepth 2 -print 2>/dev/null | sort -u
}
# Of the new paths (on the input), the first folder or file with a suite's name on each one's way
# down from ROOT, when that was new too: new files in a folder of the suite that was there
# before are the family's own programs' (their data, their settings). With "numbered", only
# names that carry a process number of the run count: in /tmp the folders of the suite's
# names come and go with other runs and with programs started by hand (this run's programs make
# theirs in its own folder), and only such a number tells whose one is.
suite_made() { # suite_made ROOT BEFORE [numbered]
  local root=$1 before=$2 numbered=${3:-} path rest prefix part
  while IFS= read -r path; do
    [[ "$path" == "$root"/* ]] || continue
    rest=${path#"$root"/}
    prefix=$root
    while [ -n "$rest" ]; do
      part=${rest%%/*}
      prefix=$prefix/$part
      if suite_name "$part"; then
        if ! grep -qxF -- "$prefix" <<<"$before"; then
          case $(maker_of "$part" "$prefix") in
            run) echo "$prefix" ;;
            none) [ -n "$numbered" ] || echo "$prefix" ;;
          esac
        fi
        break
      fi
      [ "$rest" != "$part" ] || break
      rest=${rest#*/}
    done
  done | sort -u
}
# A name that carries its maker's process number (the address book's work folders,
# lumora6-addressbook-PID-…; an X server's lock holds its number) is this run's only when its
# maker was one of the run's processes, which are noted while the tests run.
run_pids=$results/run-processes
# A process's start, in clock ticks since the machine's start: with its number it names one
# process, as numbers come round again (within minutes on a busy machine).
start_of() { # start_of PID
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  set -- ${stat##*) }
  echo "${20}"
}
ticks=$(getconf CLK_TCK 2>/dev/null || echo 100)
booted=$(awk '/^btime/ { print $2 }' /proc/stat 2>/dev/null || echo 0)
# Whether the file named by a process number is the run's: the number was noted while the tests
# ran, and no other process holds it now that could have made the file (one that started since
# the run's ended, another account's or a program started beside the run, made it only if it
# started before the file was made).
of_run_pid() { # of_run_pid PID FILE
  grep -q "^$1 " "$run_pids" 2>/dev/null || return 1
  local now made
  now=$(start_of "$1")
  [ -n "$now" ] || return 0
  grep -qxF "$1 $now" "$run_pids" && return 0
  made=$(stat -c %Y "$2" 2>/dev/null) || return 1
  [ "$made" -lt $((booted + now / ticks)) ]
}
maker_of() { # maker_of NAME FILE: run, another or none (no number in the name)
  [[ "$1" =~ ^lumora6-[a-z]+-([0-9]+)- ]] || { echo none; return; }
  if of_run_pid "${BASH_REMATCH[1]}" "$2"; then echo run; else echo another; fi
}
# The X servers' locks in /tmp (an X server writes it there whatever TMPDIR says) of the run's
# own servers: one left behind is a server that did not end as it should.
x_locks_of_run() {
  local lock pid
  for lock in /tmp/.X*-lock; do
    [ -f "$lock" ] || continue
    grep -qxF "$lock" <<<"$tmp_before" && continue
    pid=$(tr -dc '0-9' <"$lock" 2>/dev/null) || continue
    [ -n "$pid" ] && of_run_pid "$pid" "$lock" && echo "$lock"
  done
  return 0
}
home_before=$(home_listing)
tmp_before=$(tmp_listing)
# Every process a test starts inherits this mark, unless it is started by a bus (whose own
# environment carries it too).
mark="SUITE_TEST_RUN=$$-$(date +%s%N)"
marked_pids() {
  { grep -lzxF "$mark" /proc/[0-9]*/environ 2>/dev/null || true; } | sed 's|^/proc/\([0-9]*\)/environ$|\1|'
}
: >"$run_pids"
(
  while kill -0 $$ 2>/dev/null; do
    for pid in $(marked_pids); do echo "$pid $(start_of "$pid")"; done
    sleep 0.5
  done >>"$run_pids"
) &
noter=$!

status=0
env "$mark" TMPDIR="$run_tmp" GTEST_OUTPUT="xml:$results/" ctest --preset default -j "$jobs" "$@" || status=$?
kill "$noter" 2>/dev/null || true
wait "$noter" 2>/dev/null || true
sort -u -o "$run_pids" "$run_pids"
cases=$(cat "$results"/*.xml 2>/dev/null | grep -c '<testcase ' || true)
skipped=$({ grep -l 'result="skipped"' "$results"/*.xml 2>/dev/null || true; } | wc -l)
echo "GoogleTest cases: $cases; programs with skipped cases: $skipped"
grep -o '<testcase name="[^"]*"[^>]*result="skipped"[^>]*classname="[^"]*"' "$results"/*.xml 2>/dev/null |
  sed 's/.*name="\([^"]*\)".*classname="\([^"]*\)"/  skipped: \2.\1/' || true
if [ "$skipped" -gt 0 ] && [ "${SUITE_NO_SKIPS:-0}" = 1 ]; then
  echo "FAILED: cases were skipped where every case must run (SUITE_NO_SKIPS=1)"
  status=1
fi

# Processes the run left: those carrying the mark, and programs of a test's own folders (a
# test's own prefix, "(deleted)" once its folder is gone) that run in this run's mount namespace
# (one of another sees another temporary folder) though they lost the mark. What runs from the
# build folder or an installed prefix without the mark was started by someone else (the family
# from its desktop, a program run by hand) and is not the run's.
of_run() { # of_run EXE: whether the program lies in the run's own folder
  case "$1" in
    "$run_tmp"/*) return 0 ;;
  esac
  return 1
}
own_mounts=$(readlink /proc/self/ns/mnt)
left_processes() {
  local pid exe marked
  marked=" $(marked_pids | tr '\n' ' ') "
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$pid" != $$ ] || continue
    exe=$(readlink "/proc/$pid/exe" 2>/dev/null) || exe=
    if [[ "$marked" == *" $pid "* ]] ||
      { of_run "$exe" && [ "$(readlink "/proc/$pid/ns/mnt" 2>/dev/null)" = "$own_mounts" ]; }; then
      echo "  $pid $(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | cut -c1-200)"
    fi
  done
}
# A process that is ending may take a moment; one still there after that is a fault.
left=
for _ in 1 2 3 4 5 6 7 8 9 10; do
  left=$(left_processes)
  [ -n "$left" ] || break
  sleep 1
done
if [ -n "$left" ]; then
  echo "FAILED: processes the tests started still run:"
  echo "$left"
  status=1
fi
new_run=$(find "$run_tmp" -mindepth 1 -maxdepth 3 2>/dev/null | sort)
if [ -n "$new_run" ]; then
  echo "FAILED: the tests left files in their own temporary folder:"
  echo "$new_run" | head -n 50 | sed 's/^/  /'
  status=1
fi
new_home=$(comm -13 <(echo "$home_before") <(home_listing) | suite_made "$HOME" "$home_before")
if [ -n "$new_home" ]; then
  echo "FAILED: the tests left files in $HOME:"
  echo "$new_home" | head -n 50 | sed 's/^/  /'
  status=1
fi
added_tmp=$(comm -13 <(echo "$tmp_before") <(tmp_listing))
new_tmp=$({
  for root in "$tmp" /tmp; do
    awk -v r="$root/" 'index($0, r) == 1' <<<"$added_tmp" | suite_made "$root" "$tmp_before" numbered
  done
  x_locks_of_run
} | sort -u)
if [ -n "$new_tmp" ]; then
  echo "FAILED: the tests left files in $tmp$([ "$tmp" = /tmp ] || echo " or /tmp"):"
  echo "$new_tmp" | head -n 50 | sed 's/^/  /'
  status=1
fi
echo "Test artifacts (pictures, logs): $top/build/test-artifacts/"
exit $status
