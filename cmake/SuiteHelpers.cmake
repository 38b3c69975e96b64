# Helpers every folder uses, so targets are built the same way everywhere.

# Adds every immediate sub-folder of DIR that has a CMakeLists.txt.
function(suite_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/${dir}
       ${PROJECT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${PROJECT_SOURCE_DIR}/${dir}/${child} ${PROJECT_BINARY_DIR}/${dir}/${child})
    endif()
  endforeach()
endfunction()

# Shares the precompiled Qt headers with TARGET (which then also links Qt Widgets, so that
# its include paths and definitions match the header's).
function(suite_use_pch target)
  target_link_libraries(${target} PRIVATE Qt6::Widgets)
  target_precompile_headers(${target} REUSE_FROM suite_pch)
endfunction()

# suite_add_library(NAME SOURCES ... [LIBS ...])
# A static library of a folder's code; everything testable lives in one.
function(suite_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  suite_use_pch(${name})
endfunction()

# suite_add_gtest(NAME SOURCES ... [LIBS ...] [DBUS] [TIMEOUT s] [ENV k=v ...])
# One test executable, run by CTest offscreen. DBUS runs it under a private session bus
# whose configuration names the build tree's service files.
function(suite_add_gtest name)
  if(NOT SUITE_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "DBUS" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock Qt6::Test)
  if(NOT ARG_SOURCES MATCHES "main\\.cpp")
    target_link_libraries(${name} PRIVATE suite_test_main)
  endif()
  suite_use_pch(${name})
  target_compile_definitions(${name} PRIVATE
    SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    SUITE_BINARY_DIR="${PROJECT_BINARY_DIR}"
    TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    TEST_ARTIFACT_DIR="${PROJECT_BINARY_DIR}/test-artifacts")
  if(ARG_DBUS)
    add_test(NAME ${name}
             COMMAND dbus-run-session --config-file=${SUITE_DBUS_CONFIG} -- $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;${ARG_ENV}")
endfunction()

# suite_add_bench(NAME SOURCES ... [LIBS ...]): a Google Benchmark program under bench/.
function(suite_add_bench name)
  if(NOT SUITE_BUILD_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  suite_use_pch(${name})
endfunction()

# The private session bus of the tests: its service files live in the build tree.
set(SUITE_DBUS_SERVICE_DIR ${PROJECT_BINARY_DIR}/dbus-services)
file(MAKE_DIRECTORY ${SUITE_DBUS_SERVICE_DIR})
set(SUITE_DBUS_CONFIG ${PROJECT_BINARY_DIR}/dbus-session.conf)
configure_file(${CMAKE_CURRENT_LIST_DIR}/dbus-session.conf.in ${SUITE_DBUS_CONFIG} @ONLY)
