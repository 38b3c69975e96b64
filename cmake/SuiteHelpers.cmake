# Helpers every folder uses, so targets are built the same way everywhere.

# Every test runs through cmake/run-test.sh, in a home, settings, cache, runtime and temporary
# folder of its own that are removed when it ends (nothing reaches the runner's own). add_test is
# wrapped here, before any folder adds a test, so that no folder has to remember it; a program
# named by its target is passed by its file, as CTest itself would run it.
set(SUITE_TEST_RUNNER ${CMAKE_CURRENT_LIST_DIR}/run-test.sh)
function(add_test)
  if(NOT ARGV0 STREQUAL "NAME")
    _add_test(${ARGV})
    return()
  endif()
  cmake_parse_arguments(T "COMMAND_EXPAND_LISTS" "NAME;WORKING_DIRECTORY" "COMMAND;CONFIGURATIONS"
                        ${ARGN})
  list(POP_FRONT T_COMMAND program)
  if(TARGET ${program})
    get_target_property(type ${program} TYPE)
    if(type STREQUAL "EXECUTABLE")
      set(program $<TARGET_FILE:${program}>)
    endif()
  endif()
  set(extra)
  if(T_WORKING_DIRECTORY)
    list(APPEND extra WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
  endif()
  if(T_CONFIGURATIONS)
    list(APPEND extra CONFIGURATIONS ${T_CONFIGURATIONS})
  endif()
  if(T_COMMAND_EXPAND_LISTS)
    list(APPEND extra COMMAND_EXPAND_LISTS)
  endif()
  _add_test(NAME ${T_NAME} COMMAND bash ${SUITE_TEST_RUNNER} ${program} ${T_COMMAND} ${extra})
endfunction()

# Adds every immediate sub-folder of DIR that has a CMakeLists.txt; a "tests" folder only when
# the tests are built, so a build without them defines none of their programs and helpers.
function(suite_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/${dir}
       ${PROJECT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(child STREQUAL "tests" AND NOT SUITE_BUILD_TESTS)
      continue()
    endif()
    if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${PROJECT_SOURCE_DIR}/${dir}/${child} ${PROJECT_BINARY_DIR}/${dir}/${child})
    endif()
  endforeach()
endfunction()

# Whether the current folder holds tests: their programs and helpers are built without
# optimisation (they run once per test run; the time goes into compiling them).
function(suite_in_tests_folder out)
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests(/|$)")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Shares a precompiled header with TARGET (which then also links Qt Widgets, so that its
# include paths and definitions match the header's): the libraries' one, or in a tests folder
# the tests' one, built at -O0 with GoogleTest and QtTest.
function(suite_use_pch target)
  target_link_libraries(${target} PRIVATE Qt6::Widgets)
  suite_in_tests_folder(in_tests)
  if(in_tests AND TARGET suite_test_pch)
    suite_use_test_pch(${target})
  else()
    target_precompile_headers(${target} REUSE_FROM suite_pch)
  endif()
endfunction()

# What everything that only tests use is built with: no optimisation, the tests' header.
function(suite_use_test_pch target)
  target_link_libraries(${target} PRIVATE Qt6::Widgets GTest::gtest GTest::gmock Qt6::Test)
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-O0 -g0>)
  target_precompile_headers(${target} REUSE_FROM suite_test_pch)
endfunction()

# suite_unity(TARGET): compiles the target's own .cpp files in batches of SUITE_UNITY_BATCH,
# each batch one source that includes them by their path below the repository root (so the
# compiler cache hits in any clone). Files that moc must see on their own (Q_OBJECT or an
# included .moc), and those named in the target's SUITE_UNITY_EXCLUDE property, stay apart.
function(suite_unity target)
  if(NOT SUITE_UNITY_BATCH OR SUITE_UNITY_BATCH LESS 2)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(excluded ${target} SUITE_UNITY_EXCLUDE)
  if(NOT excluded)
    set(excluded)
  endif()
  set(batch)
  set(batches)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    get_filename_component(name ${path} NAME)
    if(relative MATCHES "^\\.\\." OR name IN_LIST excluded)
      continue()
    endif()
    file(STRINGS ${path} moc_lines REGEX "Q_OBJECT|\\.moc\"|\"moc_")
    if(moc_lines)
      continue()
    endif()
    list(APPEND batch ${relative})
    set_source_files_properties(${path} PROPERTIES HEADER_FILE_ONLY ON)
    # moc finds a class's header through its source; list it so moc still sees it.
    string(REGEX REPLACE "\\.cpp$" ".h" header ${path})
    if(EXISTS ${header})
      target_sources(${target} PRIVATE ${header})
    endif()
  endforeach()
  list(LENGTH batch count)
  set(index 0)
  set(start 0)
  while(start LESS count)
    set(content "// Generated: a batch of ${target}'s sources compiled as one.\n")
    math(EXPR stop "${start} + ${SUITE_UNITY_BATCH} - 1")
    if(stop GREATER_EQUAL count)
      math(EXPR stop "${count} - 1")
    endif()
    foreach(i RANGE ${start} ${stop})
      list(GET batch ${i} relative)
      string(APPEND content "#include \"${relative}\"\n")
    endforeach()
    set(unity ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${index}.cpp)
    math(EXPR index "${index} + 1")
    math(EXPR start "${stop} + 1")
    target_sources(${target} PRIVATE ${unity})
    if(start LESS count)
      file(CONFIGURE OUTPUT ${unity} CONTENT "${content}" @ONLY)
    else()
      # The last batch may still get moc's output (suite_trim_automoc); it is written once, when
      # every folder has been read (suite_write_unity_last), so that a configure with nothing
      # changed leaves it untouched and the build after it has nothing to do.
      set_target_properties(${target} PROPERTIES SUITE_UNITY_LAST ${unity}
                                                 SUITE_UNITY_LAST_CONTENT "${content}")
      set_property(GLOBAL APPEND PROPERTY SUITE_UNITY_TARGETS ${target})
    endif()
  endwhile()
endfunction()

# Writes every target's last batch (see suite_unity) with what it finally holds.
function(suite_write_unity_last)
  get_property(targets GLOBAL PROPERTY SUITE_UNITY_TARGETS)
  foreach(target ${targets})
    get_target_property(last ${target} SUITE_UNITY_LAST)
    get_target_property(content ${target} SUITE_UNITY_LAST_CONTENT)
    file(CONFIGURE OUTPUT ${last} CONTENT "${content}" @ONLY)
  endforeach()
endfunction()

# suite_check_data_library(NAME CORE): a data library (its name ends in "_data") holds no
# widgets and no message boxes, so it must be declared CORE; the configure step stops on one
# that is not.
function(suite_check_data_library name core)
  if(name MATCHES "_data$" AND NOT core)
    message(FATAL_ERROR "${name} is a data library: declare it CORE (no widgets, no message "
                        "boxes; its messages go back to the window layer as results)")
  endif()
endfunction()

# suite_add_library(NAME SOURCES ... [LIBS ...] [APART file.cpp ...] [CORE])
# A static library of a folder's code; everything testable lives in one. APART names sources
# that must be compiled on their own (they define file-local names another source repeats).
# CORE marks a library without widgets: it is compiled with the Qt Core header only, and the
# configure step fails when it links Qt Widgets, directly or through any library it links.
function(suite_add_library name)
  cmake_parse_arguments(ARG "CORE" "" "SOURCES;LIBS;APART" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  suite_check_data_library(${name} "${ARG_CORE}")
  if(ARG_CORE)
    target_precompile_headers(${name} REUSE_FROM suite_core_pch)
    suite_forbid_link(${name} Qt6::Widgets)
  else()
    suite_use_pch(${name})
  endif()
  set_property(TARGET ${name} PROPERTY SUITE_UNITY_EXCLUDE ${ARG_APART})
  suite_unity(${name})
endfunction()

# suite_add_test_support(NAME SOURCES ... [LIBS ...])
# An application's test-support library: the fixtures and the hands that drive its windows,
# compiled once and linked by each of its test programs. Built as the tests are (-O0, the
# tests' header); each source stays one object, so a program links only the fixtures it uses.
function(suite_add_test_support name)
  if(NOT SUITE_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} suite_test_main GTest::gtest GTest::gmock
                                       Qt6::Test)
  suite_use_test_pch(${name})
endfunction()

# suite_set_test_locale(TEST ...): the tests run in the locale a Japanese household's desktop
# runs (scripts/install-deps.sh generates it), given by LANG alone as a desktop's login gives it;
# what would override LANG for a part of a program (the locale's categories, fontconfig's
# language) is taken out of their environment.
set(SUITE_TEST_LOCALE ja_JP.UTF-8)
function(suite_set_test_locale)
  set(changes "LANG=set:${SUITE_TEST_LOCALE}")
  foreach(over LC_ALL LC_CTYPE LC_MESSAGES LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LANGUAGE
               FC_LANG)
    list(APPEND changes "${over}=unset:")
  endforeach()
  set_tests_properties(${ARGN} PROPERTIES ENVIRONMENT_MODIFICATION "${changes}")
endfunction()

# suite_add_gtest(NAME SOURCES ... [LIBS ...] [DBUS] [TIMEOUT s] [ENV k=v ...] [APART ...])
# One test executable, run by CTest offscreen. DBUS runs it under a private session bus
# whose configuration names the build tree's service files. Its sources are compiled in
# batches like a library's; APART names those that repeat another's file-local names.
function(suite_add_gtest name)
  if(NOT SUITE_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "DBUS" "TIMEOUT" "SOURCES;LIBS;ENV;APART" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_property(TARGET ${name} PROPERTY SUITE_UNITY_EXCLUDE ${ARG_APART})
  suite_unity(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock Qt6::Test)
  if(NOT ARG_SOURCES MATCHES "main\\.cpp")
    target_link_libraries(${name} PRIVATE suite_test_main)
  endif()
  suite_use_test_pch(${name})
  # A test may open the windows of a window module.
  suite_exports_for_modules(${name})
  # The folders are given only to programs whose sources name them: a clone's own paths on the
  # command line would keep the compiler cache from hitting in any other clone.
  set(names_folders FALSE)
  foreach(source ${ARG_SOURCES})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(EXISTS ${path})
      file(STRINGS ${path} uses REGEX "SUITE_SOURCE_DIR|SUITE_BINARY_DIR|TEST_DATA_DIR|TEST_ARTIFACT_DIR")
      if(uses)
        set(names_folders TRUE)
      endif()
    endif()
  endforeach()
  if(names_folders)
    target_compile_definitions(${name} PRIVATE
      SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      SUITE_BINARY_DIR="${PROJECT_BINARY_DIR}"
      TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
      TEST_ARTIFACT_DIR="${PROJECT_BINARY_DIR}/test-artifacts")
  endif()
  if(ARG_DBUS)
    add_test(NAME ${name}
             COMMAND dbus-run-session --config-file=${SUITE_DBUS_CONFIG} -- $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  # Tests read the reference tables where the build unpacked them, and find the templates the
  # build made ("<build>/data/Def/") in the install folder of their own (platform/testing).
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SUITE_REFERENCE_FOODS=${SUITE_REFERENCE_DIR}/foods/;LUMORA6_MODULE_DIR=${SUITE_MODULE_BUILD_DIR};SUITE_BUILT_TEMPLATES=${PROJECT_BINARY_DIR}/data/Def/;${ARG_ENV}")
  suite_set_test_locale(${name})
endfunction()

# Windows few starts open (the graphs, which bring Qt Charts and OpenGL with them) are modules in
# one folder, opened on their first use (platform/lazylib/SuiteModule.h). The build tree keeps
# them where an installed program one folder down finds them too.
set(SUITE_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/lumora6/modules)
file(RELATIVE_PATH SUITE_MODULE_DIR_FROM_BIN ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${SUITE_MODULE_DIR})
set(SUITE_MODULE_BUILD_DIR ${PROJECT_BINARY_DIR}/${SUITE_MODULE_DIR})

# The window probe's plug-in (platform/uiprobe), opened by a program only when a test asks for the
# probe, and only from this folder of its own installation (platform/probehook). The build tree
# keeps it where its programs one folder down find it too.
set(SUITE_PROBE_PLUGIN_DIR ${CMAKE_INSTALL_LIBDIR}/lumora6)
file(RELATIVE_PATH SUITE_PROBE_PLUGIN_DIR_FROM_BIN ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${SUITE_PROBE_PLUGIN_DIR})
set(SUITE_PROBE_PLUGIN_BUILD_DIR ${PROJECT_BINARY_DIR}/${SUITE_PROBE_PLUGIN_DIR})

# suite_add_window_module(NAME SOURCES ... [LIBS ...]): module NAME ("libNAME.so") of windows
# made by form name through its entry lumora6_module_window. It links only shared libraries
# (LIBS: Qt's); the program's own code it uses comes from the program that opens it, which
# exports its symbols (suite_exports_for_modules). Sources it shares with a library are kept out
# of that library's batches (APART), so that both compile them.
function(suite_add_window_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Widgets ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${SUITE_MODULE_BUILD_DIR})
  install(TARGETS ${name} LIBRARY DESTINATION ${SUITE_MODULE_DIR})
endfunction()

# A program that opens window modules exports its symbols to them.
function(suite_exports_for_modules target)
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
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

# suite_forbid_link(TARGET LIBRARY): the configure step fails when TARGET links LIBRARY,
# directly or through the link interface of anything it links (imported targets included).
# Checked once every folder has been read, so links added later are seen too.
function(suite_forbid_link target library)
  set_property(GLOBAL APPEND PROPERTY SUITE_FORBIDDEN_LINKS "${target}|${library}")
endfunction()

# Depth-first walk of LINK_LIBRARIES and INTERFACE_LINK_LIBRARIES; out receives the chain
# "a -> b -> LIBRARY" of the first path found, or stays empty.
function(_suite_find_link target library chain out)
  get_property(visited GLOBAL PROPERTY _SUITE_LINK_VISITED)
  if(target IN_LIST visited)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY _SUITE_LINK_VISITED ${target})
  set(items)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND items ${direct})
    endif()
  endif()
  get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
  if(iface)
    list(APPEND items ${iface})
  endif()
  foreach(item ${items})
    # $<LINK_ONLY:x> is how a static library passes on its private links.
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item MATCHES "^\\$<" OR item MATCHES "^-")
      continue()
    endif()
    # Qt's imported targets name each other without the version (Qt::Widgets).
    string(REGEX REPLACE "^Qt::" "Qt6::" normal "${item}")
    if(normal STREQUAL library)
      set(${out} "${chain} -> ${item}" PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${item})
      _suite_find_link(${item} ${library} "${chain} -> ${item}" found)
      if(found)
        set(${out} "${found}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

function(_suite_check_forbidden_links)
  get_property(pairs GLOBAL PROPERTY SUITE_FORBIDDEN_LINKS)
  foreach(pair ${pairs})
    string(REPLACE "|" ";" parts "${pair}")
    list(GET parts 0 target)
    list(GET parts 1 library)
    set_property(GLOBAL PROPERTY _SUITE_LINK_VISITED "")
    _suite_find_link(${target} ${library} ${target} found)
    if(found)
      message(FATAL_ERROR "${target} must not link ${library}, but links it: ${found}")
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _suite_check_forbidden_links)

# Whether FILE holds anything moc must see (a Qt meta-object, a plug-in's metadata, or an
# included moc output).
function(suite_needs_moc file out)
  set(${out} FALSE PARENT_SCOPE)
  if(EXISTS ${file} AND NOT IS_DIRECTORY ${file})
    file(STRINGS ${file} lines
         REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|\\.moc\"|[\"/]moc_")
    if(lines)
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

# suite_trim_automoc(DIR): in DIR and every folder below it, switches moc off for the targets
# whose sources (and the headers beside them) hold nothing for moc. Such a target would
# otherwise still run moc's scan and compile an empty file against the whole precompiled
# header.
function(suite_trim_automoc dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(type ${target} TYPE)
    if(NOT automoc OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(needs FALSE)
    foreach(source ${sources})
      if(source MATCHES "^\\$<")
        set(needs TRUE)  # a generator expression: cannot be read here, so keep moc
        break()
      endif()
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
      if(NOT path MATCHES "\\.(cpp|h|hpp|cc|cxx)$" OR path MATCHES "/unity/[^/]*\\.cpp$")
        continue()
      endif()
      string(REGEX REPLACE "\\.[a-z]+$" "" stem ${path})
      foreach(candidate ${path} ${stem}.h ${stem}_p.h ${stem}.hpp)
        suite_needs_moc(${candidate} found)
        if(found)
          set(needs TRUE)
          break()
        endif()
      endforeach()
      if(needs)
        break()
      endif()
    endforeach()
    get_target_property(last ${target} SUITE_UNITY_LAST)
    if(NOT needs)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    elseif(last)
      # moc's output joins the target's last batch instead of being compiled on its own.
      get_target_property(content ${target} SUITE_UNITY_LAST_CONTENT)
      get_target_property(binary_dir ${target} BINARY_DIR)
      string(APPEND content "#include \"../${target}_autogen/mocs_compilation.cpp\"\n")
      set_target_properties(${target} PROPERTIES SUITE_UNITY_LAST_CONTENT "${content}")
      set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
        DIRECTORY ${source_dir} PROPERTIES HEADER_FILE_ONLY ON)
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    suite_trim_automoc(${child})
  endforeach()
endfunction()
