#!/usr/bin/env bash
# Builds the postal dictionary fuzz target (SOURCE_DIR BUILD_DIR build) or runs it for a
# bounded time (SOURCE_DIR BUILD_DIR run postdict SECONDS [ARTIFACTS_DIR]). Seeds: make_seeds.
exec bash "$1/cmake/fuzz/fuzz-run.sh" "$1" platform/postdict/fuzz "${@:2}"
