#!/usr/bin/env bash
# Builds the older CSV fuzz target (SOURCE_DIR BUILD_DIR build) or runs it for a bounded time
# (SOURCE_DIR BUILD_DIR run oldcsv SECONDS [ARTIFACTS_DIR]). Seeds: seeds.txt.
exec bash "$1/cmake/fuzz/fuzz-run.sh" "$1" common/cards/fuzz "${@:2}"
