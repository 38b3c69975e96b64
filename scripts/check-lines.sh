#!/usr/bin/env bash
# Fails when a production source file passes 1,000 lines: a window or module that long is split
# along its sections (layout builders into their own files or tables) before it grows further.
# Production files are the .cpp, .h and .c files of the tree outside tests/ and testsupport/
# folders (tests may stay longer) and outside build folders.
#
# Usage: check-lines.sh [ROOT]   (ROOT defaults to the checkout; tests plant a long file in a copy)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"
limit=1000
long=$(find . \( -name tests -o -name testsupport -o -name '.git' -o -name 'build*' -o -name '_install' \) -prune \
            -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0 |
       xargs -0 -r wc -l | awk -v limit=$limit '$2 != "total" && $1 > limit { sub(/^\.\//, "", $2); print $1, $2 }' |
       sort -rn)
if [[ -n $long ]]; then
    echo "check-lines: production files over $limit lines; split them along their sections:" >&2
    echo "$long" >&2
    exit 1
fi
