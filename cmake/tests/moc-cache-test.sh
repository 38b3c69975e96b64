#!/usr/bin/env bash
# The moc cache: a second run and another clone take moc's result from the cache, a change of
# a header the class's header includes runs moc again, and what comes back names the clone.
#   moc-cache-test.sh PYTHON MOC_CACHE_PY REAL_MOC
set -euo pipefail
python=$1 script=$2 moc=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SUITE_MOC_CACHE=$work/cache
counting=$work/moc
printf '#!/bin/sh\necho run >> "%s/runs"\nexec "%s" "$@"\n' "$work" "$moc" > "$counting"
chmod +x "$counting"
runs() { [ -f "$work/runs" ] && wc -l < "$work/runs" || echo 0; }

make_clone() {
  mkdir -p "$1/src" "$1/build"
  printf '#define SUITE_NOTE "first"\n' > "$1/src/note.h"
  cat > "$1/src/widget.h" <<'H'
#include <QObject>
#include "src/note.h"
class Widget : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("note", SUITE_NOTE)
};
H
}
moc_in() {
  (cd "$1/build" && "$python" "$script" "$counting" "$1" -I"$1" -I/usr/include/x86_64-linux-gnu/qt6 \
     -I/usr/include/x86_64-linux-gnu/qt6/QtCore --output-dep-file -o "$1/build/moc_widget.cpp" \
     "$1/src/widget.h")
}
fail() { echo "FAIL: $*" >&2; exit 1; }

make_clone "$work/a"
moc_in "$work/a"
[ "$(runs)" = 1 ] || fail "first run did not run moc"
grep -q '"first"' "$work/a/build/moc_widget.cpp" || fail "first output lacks the note"
rm "$work/a/build/moc_widget.cpp" "$work/a/build/moc_widget.cpp.d"
moc_in "$work/a"
[ "$(runs)" = 1 ] || fail "second run was not taken from the cache"
grep -q '"first"' "$work/a/build/moc_widget.cpp" || fail "cached output lacks the note"

make_clone "$work/b"
moc_in "$work/b"
[ "$(runs)" = 1 ] || fail "another clone did not hit"
grep -q "$work/b/src/widget.h" "$work/b/build/moc_widget.cpp.d" || fail "dependencies name the other clone"
grep -q "$work/a" "$work/b/build/moc_widget.cpp.d" && fail "dependencies still name the first clone"

printf '#define SUITE_NOTE "second"\n' > "$work/b/src/note.h"
moc_in "$work/b"
[ "$(runs)" = 2 ] || fail "a changed included header did not run moc again"
grep -q '"second"' "$work/b/build/moc_widget.cpp" || fail "output kept the old note"
echo "moc cache: ok"
