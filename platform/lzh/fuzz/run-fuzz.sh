#!/usr/bin/env bash
# Builds the archive fuzz targets (SOURCE_DIR BUILD_DIR build) or runs one for a bounded time
# (SOURCE_DIR BUILD_DIR run lzh|zip SECONDS [ARTIFACTS_DIR]). Seeds: written by make_seeds.
exec bash "$1/cmake/fuzz/fuzz-run.sh" "$1" platform/lzh/fuzz "${@:2}"
