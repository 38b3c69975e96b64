# What every fuzz project of the suite shares. A fuzz project is a CMake project of its own,
# beside the reader it fuzzes (its fuzz/ folder), built with clang's libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer only when the fuzz tests run, so that the main build stays as it
# is. The project includes this file after its project() line; SUITE_SOURCE_DIR is the
# repository root.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_AUTOMOC OFF)

set(root ${SUITE_SOURCE_DIR})
set(SUITE_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    -g -O1)

# A static library of the reader's sources, compiled with the sanitizers. The sources see what
# the main build's precompiled header gives every Qt Core source.
function(suite_fuzz_library name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${F_SOURCES})
  target_include_directories(${name} PUBLIC ${root})
  target_compile_options(${name} PUBLIC ${SUITE_FUZZ_FLAGS}
                         "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${root}/cmake/core_pch.h>")
  target_link_libraries(${name} PUBLIC ${F_LIBS})
endfunction()

# A fuzz target: fuzz_<name> from fuzz_<name>.cpp of this folder and the given libraries.
function(suite_fuzz_target name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(fuzz_${name} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_${name}.cpp ${F_SOURCES})
  target_include_directories(fuzz_${name} PRIVATE ${root})
  target_compile_options(fuzz_${name} PRIVATE ${SUITE_FUZZ_FLAGS})
  target_link_libraries(fuzz_${name} PRIVATE ${F_LIBS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()
