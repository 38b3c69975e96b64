# Fuzz tests: a reader's fuzz project (its fuzz/ folder, see cmake/fuzz/) is built apart with
# clang when the tests run, then each of its targets runs for a short bounded time. A crash, a
# sanitizer report or a failed property fails the test and keeps the input in
# test-artifacts/fuzz/ of the build folder.
option(SUITE_FUZZ_TESTS "Run the readers' fuzz targets in the tests" ON)
find_program(SUITE_FUZZ_CLANGXX clang++)
set(SUITE_FUZZ_SECONDS 10 CACHE STRING "How long each fuzz target runs in the tests")

# suite_add_fuzz(AREA TARGETS name…): the fuzz/ folder of the calling folder.
function(suite_add_fuzz area)
  cmake_parse_arguments(F "" "" "TARGETS" ${ARGN})
  if(NOT SUITE_BUILD_TESTS OR NOT SUITE_FUZZ_TESTS OR NOT SUITE_FUZZ_CLANGXX)
    return()
  endif()
  set(script ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/run-fuzz.sh)
  set(build ${PROJECT_BINARY_DIR}/fuzz-build/${area})
  set(artifacts ${PROJECT_BINARY_DIR}/test-artifacts/fuzz)
  add_test(NAME ${area}_fuzz_build COMMAND bash ${script} ${PROJECT_SOURCE_DIR} ${build} build)
  set_tests_properties(${area}_fuzz_build PROPERTIES FIXTURES_SETUP ${area}_fuzz TIMEOUT 900)
  foreach(name IN LISTS F_TARGETS)
    add_test(NAME ${area}_fuzz_${name}
             COMMAND bash ${script} ${PROJECT_SOURCE_DIR} ${build} run ${name}
                     ${SUITE_FUZZ_SECONDS} ${artifacts})
    set_tests_properties(${area}_fuzz_${name} PROPERTIES FIXTURES_REQUIRED ${area}_fuzz
                         TIMEOUT 120 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endforeach()
endfunction()
