#!/usr/bin/env bash
# Tries the README's two commands as a new user would, on a brand-new minimal Debian 12 root:
# `bash scripts/test.sh`, then `SUITE_NO_START=1 bash scripts/run.sh`, in a clone of this
# checkout's HEAD in the home of an ordinary account and nothing beside it. Needs root
# (debootstrap, chroot, mount).
#
# The account is made as a family's machine makes its first one: `useradd -m`, allowed to use
# sudo (by a file in /etc/sudoers.d; without a password, as nobody is there to type it), in no
# group but its own. Both commands run as that account; its name and `id` are printed first.
# Beside it two members of the household group ("users"), "mother" and "father", whom the
# tests that need two accounts run programs as (`sudo -n -u`).
#
# The root is made once with `debootstrap --variant=minbase` (and git and ca-certificates, which
# a new user has to have to clone the suite, and sudo) and kept pristine as a tar file in the
# user's cache folder (${XDG_CACHE_HOME:-~/.cache}/lumora6-ci/), so only the first run downloads
# it; every run unpacks that copy into a temporary folder, mounts /proc, /sys, /dev, /dev/shm and
# /dev/pts as a machine has them, gives the account a copy of this machine's compiler and moc
# caches (the builds name paths relative to the checkout, so a clone anywhere hits the same
# entries; the account cannot write root's own), runs the two commands, and removes the root
# with its mounts on every way out. The Debian mirror is the one this machine's own apt sources
# name.
#
# Usage: fresh-root.sh [COMMAND...]: commands given are run there instead, one after another in
# the clone's folder (e.g. 'SUITE_NO_START=1 bash scripts/run.sh' 'bash scripts/uninstall.sh
# _install build-run/install_manifest.txt'). FRESH_ROOT_WORKTREE=1 takes the uncommitted
# changes of tracked files along (to try a change before committing it). SUITE_JOBS is passed
# on. Each command's whole output is kept in build/fresh-root/ of this checkout (1.log, 2.log,
# ... in order); its wall time and result lines are printed here, and the whole run fails
# when one of them fails.
set -euo pipefail
# The whole script is read before it runs (main at the end), so that editing it while a long
# run goes on cannot change what that run does.
main() {
  here=$(cd "$(dirname "$0")" && pwd)
  top=$(cd "$here/.." && pwd)
  [ "$(id -u)" -eq 0 ] || { echo "fresh-root: must run as root (debootstrap, chroot, mount)" >&2; exit 2; }
  bash "$here/install-deps.sh" "$here"/deps/ci/*.txt

  suite=bookworm
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/lumora6-ci
  pristine=$cache/debian12-minbase-sudo.tar
  logs=$top/build/fresh-root
  mkdir -p "$cache" "$logs"

  # The host's apt entries for Debian 12, as deb822 stanzas: from /etc/apt/sources.list's one-line
  # form and from /etc/apt/sources.list.d/*.sources. The first one's address is the mirror.
  host_sources() {
    if [ -f /etc/apt/sources.list ]; then
      sed 's/#.*//' /etc/apt/sources.list | awk -v s="$suite" '
        $1 == "deb" {
          i = 2; opts = ""
          if ($2 ~ /^\[/) { while ($i !~ /\]$/) { opts = opts " " $i; i++ } opts = opts " " $i; i++ }
          if ($(i + 1) !~ "^" s "(-|$)") next
          comps = ""; for (j = i + 2; j <= NF; j++) comps = comps " " $j
          printf "Types: deb\nURIs: %s\nSuites: %s\nComponents:%s\n", $i, $(i + 1), comps
          if (opts ~ /signed-by=/) { sub(/.*signed-by=/, "", opts); sub(/[] ].*/, "", opts); print "Signed-By: " opts }
          print ""
        }'
    fi
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk -v s="$suite" '
        function flush() {
          if (keep && !off && types ~ /(^| )deb( |$)/) printf "%s\n", block
          block = ""; keep = 0; off = 0; types = ""
        }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        { block = block $0 "\n" }
        tolower($1) == "types:" { types = $0 }
        tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i ~ "^" s "(-|$)") keep = 1 }
        tolower($1) == "enabled:" && tolower($2) == "no" { off = 1 }
        END { flush() }' "$f"
    done
  }
  sources=$(host_sources)
  mirror=$(printf '%s\n' "$sources" | awk 'tolower($1) == "uris:" { print $2; exit }')
  [ -n "$mirror" ] || { echo "fresh-root: this machine's apt sources name no Debian 12 mirror" >&2; exit 2; }

  # The pristine root, made once; a lock keeps two runs from making it at the same time.
  exec 9>"$cache/.lock"
  flock 9
  if [ ! -s "$pristine" ]; then
    echo "== fresh root: making the pristine Debian 12 root from $mirror (once; kept in $pristine)"
    made=$(mktemp -d "${TMPDIR:-/tmp}/lumora6-debootstrap.XXXXXX")
    if ! debootstrap --variant=minbase --include=git,ca-certificates,sudo "$suite" "$made" "$mirror" \
      >"$logs/debootstrap.log" 2>&1; then
      tail -n 20 "$logs/debootstrap.log" >&2
      rm -rf --one-file-system "$made"
      echo "fresh-root: debootstrap failed (whole log: $logs/debootstrap.log)" >&2
      exit 1
    fi
    tar -C "$made" --numeric-owner -cf "$pristine.part" .
    mv "$pristine.part" "$pristine"
    rm -rf --one-file-system "$made"
  fi
  flock -u 9

  root=$(mktemp -d "${TMPDIR:-/tmp}/lumora6-fresh-root.XXXXXX")
  mounts=()
  # Undoes what this run made, on every way out: ends what still runs inside the root (daemons the
  # tests or the package scripts started), unmounts in reverse order and removes the root, but
  # only when nothing is mounted under it any more (the shared caches are bind mounts).
  cleanup() {
    local status=$? pid i left
    trap - EXIT INT TERM HUP
    for sig in TERM KILL; do
      for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ] && kill -s "$sig" "$pid" 2>/dev/null
      done
      sleep 1
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
      umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || true
    done
    left=$(awk -v r="$root" '$5 == r || index($5, r "/") == 1 { print $5 }' /proc/self/mountinfo)
    if [ -n "$left" ]; then
      echo "fresh-root: still mounted, root left in place: $left" >&2
      status=1
    else
      rm -rf --one-file-system "$root"
    fi
    exit $status
  }
  trap cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP

  tar -C "$root" --numeric-owner -xf "$pristine"
  # A machine's "/" may be entered by every user (mktemp made the folder for root alone); the
  # tests run servers and checks under other users.
  chmod 755 "$root"
  # A new machine's apt sources: the Debian 12 entries of this machine's own.
  rm -f "$root/etc/apt/sources.list"
  printf '%s\n' "$sources" >"$root/etc/apt/sources.list.d/debian.sources"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  # No service is started by the packages' scripts: a chroot has no init to own them, and a time
  # server started there would set this machine's clock. Tests start the servers they need.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod 755 "$root/usr/sbin/policy-rc.d"

  mnt() { # mnt TARGET MOUNT-ARGUMENTS...
    mkdir -p "$root$1"
    mount "${@:2}" "$root$1"
    mounts+=("$root$1")
  }
  mnt /proc -t proc proc
  mnt /sys -t sysfs sysfs
  mnt /dev --bind /dev
  mnt /dev/pts --bind /dev/pts
  mnt /dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs

  # The machine knows its own name, as an installed Debian does (/etc/hosts names it): sudo
  # looks it up and otherwise writes a warning before what the command itself writes.
  host=$(hostname)
  grep -qw -- "$host" "$root/etc/hosts" 2>/dev/null ||
    printf '127.0.1.1\t%s\n' "$host" >>"$root/etc/hosts"

  # The family's account, and the compiler caches of this machine as its own.
  account=family
  home=/home/$account
  chroot "$root" /usr/sbin/useradd -m -s /bin/bash "$account"
  printf '%s ALL=(ALL:ALL) NOPASSWD: ALL\n' "$account" >"$root/etc/sudoers.d/$account"
  chmod 440 "$root/etc/sudoers.d/$account"
  # Two members of the household, as a family's machine makes them (the household group,
  # "users"; the account above stays outside it). The tests run programs as them with
  # `sudo -n -u`, which the line above allows; they reach the clone's build through a home
  # that lets them pass (never read).
  for member in mother father; do
    chroot "$root" /usr/sbin/useradd -m -G users -s /bin/bash "$member"
  done
  chroot "$root" /bin/chmod 0711 "$home"
  ccache_dir=${CCACHE_DIR:-$HOME/.cache/ccache}
  moc_dir=${SUITE_MOC_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumora-moc}
  mkdir -p "$root$home/.cache"
  [ ! -d "$ccache_dir" ] || cp -a "$ccache_dir" "$root$home/.cache/ccache"
  [ ! -d "$moc_dir" ] || cp -a "$moc_dir" "$root$home/.cache/lumora-moc"

  # The clone: this checkout's HEAD (with FRESH_ROOT_WORKTREE=1 its tracked files as they stand).
  commit=$(git -C "$top" rev-parse HEAD)
  if [ "${FRESH_ROOT_WORKTREE:-0}" = 1 ]; then
    stash=$(git -C "$top" stash create)
    [ -z "$stash" ] || commit=$stash
  fi
  checkout=$home/lumora6
  git init -q "$root$checkout"
  git -C "$top" push -q "$root$checkout" "$commit:refs/heads/fresh-root"
  git -C "$root$checkout" checkout -q fresh-root
  chroot "$root" /bin/chown -R "$account:$account" "$home"
  echo "== fresh root: $root, clone of $(git -C "$top" rev-parse --short "$commit") in $checkout"
  echo "== fresh root: commands run as $account: $(chroot "$root" /usr/sbin/runuser -u "$account" -- id)"

  # in_root NUMBER COMMAND: runs a command in the root as a login of the account would, with no
  # variable of this machine's but the job limit; prints its wall time and result lines.
  in_root() {
    local command=$2 log="$logs/$1.log" t0 rc=0
    t0=$(date +%s)
    chroot "$root" /usr/bin/env -i HOME="$home" USER="$account" LOGNAME="$account" \
      SHELL=/bin/bash TERM=dumb PATH=/usr/local/bin:/usr/bin:/bin:/usr/games \
      ${SUITE_JOBS:+SUITE_JOBS=$SUITE_JOBS} \
      /usr/sbin/runuser -u "$account" -- /bin/bash -c "cd $checkout && $command" </dev/null >"$log" 2>&1 &
    # Waited for in the background, so that a signal to this script ends the run at once (the
    # way out then ends what runs in the root).
    wait $! || rc=$?
    echo "== fresh root: '$command' $([ $rc -eq 0 ] && echo passed || echo "FAILED (exit $rc)")" \
      "in $(($(date +%s) - t0)) s (whole output: $log)"
    grep -E '^(Installing: |== run: |GoogleTest cases: |  skipped: |FAILED: |Data root |[0-9]+% tests passed|The following tests FAILED|[[:space:]]+[0-9]+ - .*\((Failed|Timeout|Not Run|SEGFAULT|Subprocess aborted|Child aborted|Exception)\))' \
      "$log" | sed 's/^/   /' || true
    if [ $rc -ne 0 ]; then
      echo "   last lines:"
      tail -n 30 "$log" | sed 's/^/   | /'
    fi
    return $rc
  }
  [ $# -gt 0 ] || set -- "bash scripts/test.sh" "SUITE_NO_START=1 bash scripts/run.sh"
  rm -f "$logs"/[0-9]*.log
  status=0
  n=0
  for command in "$@"; do
    n=$((n + 1))
    in_root "$n" "$command" || status=1
  done
  exit $status
}
main "$@"
exit
