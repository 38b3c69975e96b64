#!/usr/bin/env bash
# The length check itself: it passes on this checkout, lets test files run long, and fails on a
# production file past 1,000 lines, naming it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
check="$here/check-lines.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
lines() { for ((i = 0; i < $1; i++)); do echo "int v$i = $i;"; done; }

bash "$check" "$here/.." || fail "the checkout does not pass"

mkdir -p "$work/tree/homeledger/books/tests" "$work/tree/homeledger/testsupport"
lines 1000 > "$work/tree/homeledger/books/Book.cpp"
lines 1500 > "$work/tree/homeledger/books/tests/BookTest.cpp"
lines 1200 > "$work/tree/homeledger/testsupport/BookFixture.cpp"
bash "$check" "$work/tree" 2>"$work/clean.err" || fail "1,000 lines and long tests do not pass: $(cat "$work/clean.err")"

lines 1001 > "$work/tree/homeledger/books/BookWindow.h"
if bash "$check" "$work/tree" 2>"$work/long.err"; then
    fail "a header of 1,001 lines passed"
elif ! grep -q "^1001 homeledger/books/BookWindow.h$" "$work/long.err"; then
    fail "the message does not name the file: $(cat "$work/long.err")"
fi

((failures == 0)) || exit 1
echo "check-lines: the checkout passes, tests may run long, a long production file fails"
