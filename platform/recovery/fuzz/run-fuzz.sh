#!/usr/bin/env bash
# Builds the recovery record reader's fuzz target (build) or runs it for a bounded time (run
# SECONDS). Seeds: the records of each kind the suite writes, and hostile ones.
set -euo pipefail
source_dir=$1; build_dir=$2; shift 2
case "$1" in
  build)
    # The compiler cache takes paths below the checkout as relative, so another clone or build
    # folder hits the same entries.
    export CCACHE_BASEDIR="$source_dir" CCACHE_NOHASHDIR=1
    mkdir -p "$build_dir"
    cmake -S "$source_dir/platform/recovery/fuzz" -B "$build_dir" -G Ninja \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_COMPILER_LAUNCHER=$(command -v ccache || true) \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_SOURCE_DIR="$source_dir" \
      > "$build_dir/configure.log" 2>&1 || { cat "$build_dir/configure.log"; exit 1; }
    cmake --build "$build_dir" -j2
    mkdir -p "$build_dir/seeds"
    cp "$source_dir"/platform/recovery/fuzz/seeds/* "$build_dir/seeds/"
    ;;
  run)
    seconds=$2
    work="$build_dir/corpus"
    mkdir -p "$work" "$build_dir/artifacts"
    # The target works in a sandbox folder of its own below this one.
    export RECOVERY_FUZZ_SANDBOX="$build_dir/sandbox"
    rm -rf "$RECOVERY_FUZZ_SANDBOX"
    exec "$build_dir/fuzz_records" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2560 \
      -timeout=20 -artifact_prefix="$build_dir/artifacts/" -print_final_stats=1 \
      "$work" "$build_dir/seeds"
    ;;
esac
