#!/usr/bin/env bash
# Builds the fuzz target (build) or runs it for a bounded time (run SECONDS). Seeds: the real
# record files of the tests.
set -euo pipefail
source_dir=$1; build_dir=$2; shift 2
case "$1" in
  build)
    # The compiler cache takes paths below the checkout as relative, so another clone or build
    # folder hits the same entries.
    export CCACHE_BASEDIR="$source_dir" CCACHE_NOHASHDIR=1
    mkdir -p "$build_dir"
    cmake -S "$source_dir/platform/oldrecords/fuzz" -B "$build_dir" -G Ninja \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_COMPILER_LAUNCHER=$(command -v ccache || true) \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_SOURCE_DIR="$source_dir" \
      > "$build_dir/configure.log" 2>&1 || { cat "$build_dir/configure.log"; exit 1; }
    cmake --build "$build_dir" -j2
    mkdir -p "$build_dir/seeds"
    cp "$source_dir"/platform/oldrecords/tests/data/*.DAT "$build_dir/seeds/"
    # A layout and records for the writer (first byte 0xA5): 6.x with variable parts, and
    # before 6 with deleted records.
    printf '\xa5\x33\x10\x02\x01\x04ABCDEFGHIJKLMNOPQRST\x06abcdefghijklmnopqrst\x03KLMNOPQRSTUVWXYZ0123' \
      > "$build_dir/seeds/known-v6"
    printf '\xa5\x22\x08\x01\x00\x00ABCDEFGHIJKL\x01abcdefghijkl\x00KLMNOPQRSTUV' \
      > "$build_dir/seeds/known-pre6"
    ;;
  run)
    seconds=$2
    work="$build_dir/corpus"
    mkdir -p "$work" "$build_dir/artifacts"
    exec "$build_dir/fuzz_pagefile" -max_total_time="$seconds" -max_len=160000 -rss_limit_mb=2560 \
      -timeout=20 -artifact_prefix="$build_dir/artifacts/" -print_final_stats=1 \
      "$work" "$build_dir/seeds"
    ;;
esac
