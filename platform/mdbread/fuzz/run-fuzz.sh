#!/usr/bin/env bash
# Builds the older database fuzz target (SOURCE_DIR BUILD_DIR build) or runs it for a bounded
# time (SOURCE_DIR BUILD_DIR run mdb SECONDS [ARTIFACTS_DIR]). Seeds: written by make_seeds.
exec bash "$1/cmake/fuzz/fuzz-run.sh" "$1" platform/mdbread/fuzz "${@:2}"
