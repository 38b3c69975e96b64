#!/bin/sh
# Compiler launcher for the targets that build a precompiled header.
#   pch-launch.sh SOURCE_DIR COMMAND...
# Runs COMMAND (the compiler cache and the compiler). When it has just written a precompiled
# header (-emit-pch ... -o FILE), it writes FILE.sum, which the compiler cache hashes in place of
# the header (CCACHE_PCH_EXTSUM). The header's own bytes hold the checkout's path and checksums
# over it, so they differ in every clone; the sum is taken over what the header is made of
# instead: the header preprocessed with its macro definitions, and the command, both with the
# build folder (where the compiler runs) and the checkout's folder taken out. Every unit that
# uses the header then hits the cache in any clone and any build folder, and any real change of
# the header or its options still changes the sum.
set -u
src=$1
shift
out=
emit=0
prev=
for arg in "$@"; do
  [ "$arg" = "-emit-pch" ] && emit=1
  [ "$prev" = "-o" ] && out=$arg
  prev=$arg
done
if [ "$emit" = 0 ] || [ -z "$out" ]; then
  exec "$@"
fi
# Never leave the sum of an earlier header beside a new one.
rm -f "$out.sum"
"$@" || exit $?

# The same command, preprocessing only: without "-Xclang -emit-pch" and "-o FILE".
n=$#
i=0
skip=0
for arg in "$@"; do
  i=$((i + 1))
  if [ "$skip" = 1 ]; then
    skip=0
  elif [ "$arg" = "-Xclang" ] && [ "$(eval "printf %s \"\${$((i + 1))-}\"")" = "-emit-pch" ]; then
    skip=1
  elif [ "$arg" = "-o" ]; then
    skip=1
  else
    set -- "$@" "$arg"
  fi
done
shift "$n"
{
  printf '%s\n' "$@"
  "$@" -E -P -dD -o - || exit 1
} | perl -0777 -pe 'BEGIN { ($build, $dir) = (shift, shift) }
        s/\Q$build\E/\@BUILD\@/g; s/\Q$dir\E/\@SRC\@/g' "$PWD" "$src" |
  sha256sum >"$out.sum.tmp" && mv -f "$out.sum.tmp" "$out.sum"
