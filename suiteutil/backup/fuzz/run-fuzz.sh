#!/usr/bin/env bash
# Builds the backup readers' fuzz targets (SOURCE_DIR BUILD_DIR build) or runs one for a bounded
# time (SOURCE_DIR BUILD_DIR run NAME SECONDS [ARTIFACTS_DIR]). Seeds: seeds.txt.
exec bash "$1/cmake/fuzz/fuzz-run.sh" "$1" suiteutil/backup/fuzz "${@:2}"
