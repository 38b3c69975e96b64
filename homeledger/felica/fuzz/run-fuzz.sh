#!/usr/bin/env bash
# Builds the FeliCa history decoder's fuzz target (SOURCE_DIR BUILD_DIR build) or runs it for a
# bounded time (SOURCE_DIR BUILD_DIR run history SECONDS [ARTIFACTS_DIR]). Seeds: seeds.txt.
exec bash "$1/cmake/fuzz/fuzz-run.sh" "$1" homeledger/felica/fuzz "${@:2}"
