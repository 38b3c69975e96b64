# Fuzz tests: a reader's fuzz project (its fuzz/ folder, see cmake/fuzz/) is built apart with
# clang when the tests run, then each of its targets runs for a short bounded time. A crash, a
# sanitizer report or a failed property fails the test and keeps the input in
# test-artifacts/fuzz/ of the build folder.
option(SUITE_FUZZ_TESTS "Run the readers' fuzz targets in the tests" ON)
find_program(SUITE_FUZZ_CLANGXX clang++)
set(SUITE_FUZZ_SECONDS 10 CACHE STRING "How long each fuzz target runs in the tests")

# Why the fuzz targets cannot be built here (empty: they can): said once when configuring, and
# by one test a reader that stands for its fuzz targets, so a run without them says so.
set(suite_fuzz_missing "")
if(SUITE_BUILD_TESTS AND SUITE_FUZZ_TESTS)
  if(NOT SUITE_FUZZ_CLANGXX)
    set(suite_fuzz_missing "clang++ is not installed (Debian: sudo apt-get install clang)")
  else()
    # libFuzzer comes with clang's runtime libraries, a package apart on some systems.
    set(probe ${CMAKE_BINARY_DIR}/CMakeFiles/fuzz-probe)
    file(MAKE_DIRECTORY ${probe})
    file(WRITE ${probe}/probe.cpp
         "#include <cstddef>\n#include <cstdint>\n"
         "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n")
    execute_process(COMMAND ${SUITE_FUZZ_CLANGXX} -fsanitize=fuzzer probe.cpp -o probe
                    WORKING_DIRECTORY ${probe} RESULT_VARIABLE probe_result
                    OUTPUT_QUIET ERROR_QUIET)
    if(NOT probe_result EQUAL 0)
      set(suite_fuzz_missing "${SUITE_FUZZ_CLANGXX} cannot link libFuzzer (-fsanitize=fuzzer; \
Debian: sudo apt-get install clang, which brings libclang-rt-dev)")
    endif()
  endif()
  if(suite_fuzz_missing)
    message(WARNING "The fuzz tests are not built: ${suite_fuzz_missing}.")
  endif()
endif()

# suite_fuzz_not_built(AREA): where the fuzz targets cannot be built (suite_fuzz_missing says
# why), one test in their place that is reported skipped with the reason.
function(suite_fuzz_not_built area)
  add_test(NAME ${area}_fuzz_not_built
           COMMAND sh -c "echo \"fuzz targets of ${area} not built: $0\"; exit 77"
                   "${suite_fuzz_missing}")
  set_tests_properties(${area}_fuzz_not_built PROPERTIES SKIP_RETURN_CODE 77)
endfunction()

# suite_add_fuzz(AREA TARGETS name…): the fuzz/ folder of the calling folder.
function(suite_add_fuzz area)
  cmake_parse_arguments(F "" "" "TARGETS" ${ARGN})
  if(NOT SUITE_BUILD_TESTS OR NOT SUITE_FUZZ_TESTS)
    return()
  endif()
  if(suite_fuzz_missing)
    suite_fuzz_not_built(${area})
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
