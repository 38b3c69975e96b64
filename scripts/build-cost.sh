#!/usr/bin/env bash
# Prints what a cold build of this tree costs: a fresh build folder, no compiler cache, the same
# options as the test command. Hold it to fewer cores with taskset, e.g.
#   taskset -c 0,1 bash scripts/build-cost.sh
# Options: -j N (jobs; default the cores this process may use), --keep (keep the build folder),
# --preset NAME (configure preset; default "default").
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
keep=0
preset=default
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    --preset) preset=$2; shift 2 ;;
    *) echo "usage: build-cost.sh [-j N] [--keep] [--preset NAME]" >&2; exit 2 ;;
  esac
done
dir=$(mktemp -d "${TMPDIR:-/tmp}/suite-build-cost.XXXXXX")
[ "$keep" = 1 ] || trap 'rm -rf "$dir"' EXIT
export CCACHE_DISABLE=1

TIMEFORMAT='%R %U %S'
{ time cmake --preset "$preset" -B "$dir" >/dev/null; } 2>"$dir/configure.time"
{ time cmake --build "$dir" -j "$jobs" >"$dir/build.out" 2>&1; } 2>"$dir/build.time" || {
  tail -40 "$dir/build.out" >&2; echo "build failed" >&2; exit 1; }

lines=$(git ls-files -- '*.cpp' '*.h' '*.cc' '*.hpp' | xargs cat | wc -l)
read -r wall user sys <"$dir/build.time"
read -r cwall _ _ <"$dir/configure.time"
steps=$(awk 'NR>1' "$dir/.ninja_log" | wc -l)
python3 - "$dir/.ninja_log" "$jobs" "$steps" "$wall" "$user" "$sys" "$lines" "$cwall" <<'PY'
import sys, os
log, jobs, steps, wall, user, sys_, lines, cwall = sys.argv[1:]
wall, user, sys_, lines = float(wall), float(user), float(sys_), int(lines)
print(f"| figure | value |\n|---|---|")
print(f"| cores (nproc) | {os.cpu_count() and len(os.sched_getaffinity(0))} |")
print(f"| jobs | {jobs} |")
print(f"| build steps | {steps} |")
print(f"| configure wall s | {float(cwall):.1f} |")
print(f"| build wall s | {wall:.1f} |")
print(f"| user CPU s | {user:.1f} |")
print(f"| system CPU s | {sys_:.1f} |")
print(f"| lines of C++ | {lines} |")
print(f"| CPU s per 1,000 lines | {(user + sys_) / lines * 1000:.1f} |")
rows = []
with open(log) as f:
    for line in f:
        if line.startswith('#'):
            continue
        start, end, _, target, _ = line.rstrip('\n').split('\t')
        rows.append((int(end) - int(start), target))
rows.sort(reverse=True)
print("\n| costliest step | s |\n|---|---|")
for ms, target in rows[:10]:
    print(f"| {target} | {ms / 1000:.1f} |")
PY
