#!/usr/bin/env bash
# Checks that C++ files changed lately follow the root .clang-format. Only files touched by
# commits of the last days (committer date) and uncommitted changes are checked, so the step
# stays cheap as the tree grows. A base commit can be given instead: scripts/check-format.sh REV
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 1; }
if [ $# -gt 0 ]; then
  changed=$(git diff --name-only "$1" --)
else
  since=$(git log --since="${FORMAT_DAYS:-7} days ago" --format=%H | tail -1)
  if [ -n "$since" ] && git rev-parse -q --verify "$since^" >/dev/null; then
    changed=$(git diff --name-only "$since^" --)
  else
    changed=$(git ls-files)
  fi
  changed+=$'\n'$(git diff --name-only HEAD --)
fi
files=$(printf '%s\n' "$changed" | grep -E '\.(cpp|h)$' | sort -u | while read -r f; do
  [ -f "$f" ] && echo "$f"; done || true)
[ -z "$files" ] && { echo "format: no changed C++ files"; exit 0; }
if ! printf '%s\n' "$files" | xargs -P "$(nproc)" -n 40 clang-format --dry-run --Werror; then
  echo "format: run clang-format -i on the files above" >&2
  exit 1
fi
echo "format: $(printf '%s\n' "$files" | wc -l) changed files follow .clang-format"
