#!/usr/bin/env bash
# Builds the command-line fuzz target (SOURCE_DIR BUILD_DIR build) or runs it for a bounded time
# (SOURCE_DIR BUILD_DIR run commandline SECONDS [ARTIFACTS_DIR]). Seeds: seeds.txt.
exec bash "$1/cmake/fuzz/fuzz-run.sh" "$1" addressbook/app/fuzz "${@:2}"
