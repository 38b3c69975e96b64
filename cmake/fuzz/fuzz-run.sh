#!/usr/bin/env bash
# Builds the fuzz project of one folder, or runs one of its targets for a bounded time.
#
#   fuzz-run.sh SOURCE_DIR FUZZ_DIR BUILD_DIR build
#   fuzz-run.sh SOURCE_DIR FUZZ_DIR BUILD_DIR run NAME SECONDS [ARTIFACTS_DIR]
#
# FUZZ_DIR is the fuzz folder below the checkout (platform/ini/fuzz). Its seeds.txt names the
# seeds of each target, a line "NAME PATH…" with paths below the checkout (globs allowed), the
# tests' own files; a program make_seeds that the project builds writes more into the seeds
# folder; NAME.dict beside it is the target's dictionary. A crash, a sanitizer report
# or a failed property ends the run with an error and leaves the input in ARTIFACTS_DIR
# (BUILD_DIR/artifacts by default).
set -euo pipefail
source_dir=$1; fuzz_dir=$2; build_dir=$3; shift 3
here="$source_dir/$fuzz_dir"
case "$1" in
  build)
    # The compiler cache takes paths below the checkout as relative, so another clone or build
    # folder hits the same entries.
    export CCACHE_BASEDIR="$source_dir" CCACHE_NOHASHDIR=1 \
      CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime
    mkdir -p "$build_dir"
    cmake -S "$here" -B "$build_dir" -G Ninja \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" \
      -DCMAKE_C_COMPILER_LAUNCHER="$(command -v ccache || true)" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_SOURCE_DIR="$source_dir" \
      > "$build_dir/configure.log" 2>&1 || { cat "$build_dir/configure.log"; exit 1; }
    cmake --build "$build_dir" -j"${SUITE_FUZZ_JOBS:-2}"
    rm -rf "$build_dir/seeds"
    if [ -f "$here/seeds.txt" ]; then
      while read -r name paths; do
        case "$name" in ''|'#'*) continue ;; esac
        mkdir -p "$build_dir/seeds/$name"
        for pattern in $paths; do
          # shellcheck disable=SC2086 # the pattern is a glob
          for f in "$source_dir"/$pattern; do
            [ -f "$f" ] && cp "$f" "$build_dir/seeds/$name/"
          done
        done
      done < "$here/seeds.txt"
    fi
    # A project may write seeds of its own, with the tests' writers of the format.
    if [ -x "$build_dir/make_seeds" ]; then "$build_dir/make_seeds" "$build_dir/seeds"; fi
    ;;
  run)
    name=$2; seconds=$3; artifacts=${4:-$build_dir/artifacts}
    work="$build_dir/corpus/$name"
    mkdir -p "$work" "$artifacts" "$build_dir/seeds/$name"
    args=(-max_total_time="$seconds" -rss_limit_mb=2560 -timeout=20 -print_final_stats=1
          -artifact_prefix="$artifacts/$name-")
    [ -f "$here/$name.dict" ] && args+=(-dict="$here/$name.dict")
    # The target's scratch folder: whatever it writes stays there. In memory where the machine
    # has a writable /dev/shm, since the readers' writes flush every file to disk.
    if [ -d /dev/shm ] && [ -w /dev/shm ]; then
      FUZZ_SCRATCH=$(mktemp -d /dev/shm/suite-fuzz-XXXXXX)
      trap 'rm -rf "$FUZZ_SCRATCH"' EXIT
    else
      FUZZ_SCRATCH="$build_dir/scratch/$name"
      mkdir -p "$FUZZ_SCRATCH"
    fi
    export FUZZ_SCRATCH
    # shellcheck disable=SC2086 # extra libFuzzer options, word by word
    "$build_dir/fuzz_$name" "${args[@]}" ${SUITE_FUZZ_ARGS:-} "$work" "$build_dir/seeds/$name"
    ;;
  *)
    echo "usage: fuzz-run.sh SOURCE_DIR FUZZ_DIR BUILD_DIR build|run NAME SECONDS [ARTIFACTS]" >&2
    exit 2
    ;;
esac
