#!/usr/bin/env bash
# Builds the bus arguments' fuzz target (SOURCE_DIR BUILD_DIR build) or runs it for a bounded
# time (SOURCE_DIR BUILD_DIR run busargs SECONDS [ARTIFACTS_DIR]). Seeds: seeds.txt.
exec bash "$1/cmake/fuzz/fuzz-run.sh" "$1" platform/automation/fuzz "${@:2}"
