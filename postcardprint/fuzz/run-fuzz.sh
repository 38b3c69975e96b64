#!/usr/bin/env bash
# Builds the fuzz targets (build) or runs one of them for a bounded time (run NAME SECONDS).
# Seeds: pictures made with ImageMagick where it is there; the layout and record targets write their own.
set -euo pipefail
source_dir=$1; build_dir=$2; shift 2
case "$1" in
  build)
    # The compiler cache takes paths below the checkout as relative, allows the precompiled
    # header's defines and time stamps and hashes the header's checksum file in its place, so
    # another clone or build folder hits the same entries.
    export CCACHE_BASEDIR="$source_dir" CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1 \
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    cmake -S "$source_dir/postcardprint/fuzz" -B "$build_dir" -G Ninja \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_COMPILER_LAUNCHER=$(command -v ccache || true) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DSUITE_SOURCE_DIR="$source_dir" > "$build_dir.configure.log" 2>&1 || { cat "$build_dir.configure.log"; exit 1; }
    cmake --build "$build_dir" -j2
    seeds="$build_dir/seeds"
    mkdir -p "$seeds"/{layout,record,bmp,tiff,jpeg,png,wmf}
    if command -v convert > /dev/null; then
      [ -f "$seeds/tiff/a.tif" ] || convert -size 8x6 plasma:fractal "$seeds/tiff/a.tif" || true
      [ -f "$seeds/tiff/b.tif" ] || convert -size 5x4 xc:blue -type Palette -compress LZW "$seeds/tiff/b.tif" || true
      [ -f "$seeds/jpeg/a.jpg" ] || convert -size 8x6 plasma:fractal "$seeds/jpeg/a.jpg" || true
      [ -f "$seeds/jpeg/b.jpg" ] || convert -size 9x9 xc:gray50 -colorspace Gray -interlace Plane "$seeds/jpeg/b.jpg" || true
      [ -f "$seeds/png/a.png" ] || convert -size 8x6 plasma:fractal "$seeds/png/a.png" || true
      [ -f "$seeds/png/b.png" ] || convert -size 5x3 xc:red -type Palette -define png:bit-depth=4 "$seeds/png/b.png" || true
      # Eight bits a sample and a palette of many colours: the pictures whose pixels the
      # property compares with another decoder's.
      [ -f "$seeds/png/c.png" ] || convert -size 8x6 plasma:fractal -depth 8 -strip png24:"$seeds/png/c.png" || true
      [ -f "$seeds/png/d.png" ] || convert -size 8x6 plasma:fractal -colors 16 -strip png8:"$seeds/png/d.png" || true
      [ -f "$seeds/png/e.png" ] || convert -size 8x6 gradient: -colorspace Gray -depth 2 -strip -define png:bit-depth=2 -define png:color-type=0 "$seeds/png/e.png" || true
      [ -f "$seeds/bmp/a.bmp" ] || convert -size 8x6 plasma:fractal bmp3:"$seeds/bmp/a.bmp" || true
      [ -f "$seeds/bmp/b.bmp" ] || convert -size 5x3 xc:red -type Palette -compress RLE bmp3:"$seeds/bmp/b.bmp" || true
    fi
    [ -f "$seeds/wmf/a.wmf" ] || printf '\xd7\xcd\xc6\x9a\x00\x00\x00\x00\x00\x00\xa0\x05\xd0\x02\xa0\x05\x00\x00\x00\x00\x00\x00\x01\x00\x09\x00\x00\x03\x09\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' > "$seeds/wmf/a.wmf"
    ;;
  run)
    name=$2; seconds=$3
    work="$build_dir/corpus/$name"
    mkdir -p "$work"
    cp -n "$build_dir/seeds/$name/"* "$work/" 2>/dev/null || true
    mkdir -p "$build_dir/artifacts"
    exec "$build_dir/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2560 -timeout=20 \
      -artifact_prefix="$build_dir/artifacts/$name-" \
      -print_final_stats=1 "$work"
    ;;
esac
