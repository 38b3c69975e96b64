#!/usr/bin/env bash
# Checks that a program can open its window modules: every symbol a module leaves to the program
# that opens it (the program's own code, which the program exports) is defined by that program
# or by a library either of them links. A module that needs a routine the program does not hold
# would fail only when a user first opened its window.
#
# Usage: check-window-modules.sh PROGRAM MODULE...
set -euo pipefail

program=$1
shift
[[ -x $program ]] || { echo "not a program: $program" >&2; exit 2; }

status=0
for module in "$@"; do
    [[ -f $module ]] || { echo "missing module: $module" >&2; status=1; continue; }
    have=$(mktemp)
    # shellcheck disable=SC2046 # one library file a word
    nm -D --defined-only "$program" $(ldd "$program" "$module" | awk '/=> \//{print $3}' | sort -u) \
        2>/dev/null | awk 'NF == 3 {sub(/@.*/, "", $3); print $3}' | sort -u >"$have"
    missing=$(nm -D --undefined-only "$module" | awk '{print $2}' | sed 's/@.*//' | sort -u |
        grep -v -E '^(_ITM_|__gmon_start__|_Jv_|__cxa_finalize)' | comm -23 - "$have" || true)
    rm -f "$have"
    if [[ -n $missing ]]; then
        echo "$(basename "$module") needs what $(basename "$program") does not hold:"
        echo "$missing" | c++filt | sed 's/^/  /'
        status=1
    fi
done
[[ $status -eq 0 ]] && echo "every window module of $(basename "$program") opens"
exit $status
