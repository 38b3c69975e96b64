# The reference data of data/ (food composition and intake tables, postal codes) are part of
# the project: a checkout without them cannot build the suite's templates, so the configure
# stops. The compressed tables are unpacked into <build>/reference/ at build time; everything
# that reads them takes them from there.
set(SUITE_REFERENCE_DIR ${PROJECT_BINARY_DIR}/reference)
# The postal-code dictionary made from postal/ken_all.csv (platform/postdict builds it; its
# target is postdict_data).
set(SUITE_POSTDICT_FILE ${SUITE_REFERENCE_DIR}/postal/postdict.dat)
set(_reference_plain foods/intakes-2020.csv foods/groups.csv)
set(_reference_packed foods/foods-2020-raw.csv foods/foods-2020.csv postal/ken_all.csv
    postal/jigyosyo.csv)
set(_reference_missing)
foreach(f ${_reference_plain})
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/data/${f})
    list(APPEND _reference_missing data/${f})
  endif()
endforeach()
foreach(f ${_reference_packed})
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/data/${f}.xz)
    list(APPEND _reference_missing data/${f}.xz)
  endif()
endforeach()
if(_reference_missing)
  list(JOIN _reference_missing ", " _reference_missing)
  message(FATAL_ERROR "The reference data of the repository are missing: ${_reference_missing}. "
                      "They are part of the checkout (data/README.md); restore them with git.")
endif()
find_program(SUITE_XZ xz REQUIRED)

set(SUITE_REFERENCE_FILES)
foreach(f ${_reference_plain})
  add_custom_command(OUTPUT ${SUITE_REFERENCE_DIR}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/${f} ${SUITE_REFERENCE_DIR}/${f}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/${f}
    VERBATIM)
  list(APPEND SUITE_REFERENCE_FILES ${SUITE_REFERENCE_DIR}/${f})
endforeach()
foreach(f ${_reference_packed})
  get_filename_component(dir ${SUITE_REFERENCE_DIR}/${f} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  # Unpacked into a temporary name first, so an interrupted build never leaves half a table.
  add_custom_command(OUTPUT ${SUITE_REFERENCE_DIR}/${f}
    COMMAND sh -c "\"$1\" -dc \"$2\" > \"$3.part\" && mv -f \"$3.part\" \"$3\"" unpack
            ${SUITE_XZ} ${PROJECT_SOURCE_DIR}/data/${f}.xz ${SUITE_REFERENCE_DIR}/${f}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/${f}.xz
    COMMENT "Unpacking data/${f}.xz"
    VERBATIM)
  list(APPEND SUITE_REFERENCE_FILES ${SUITE_REFERENCE_DIR}/${f})
endforeach()
add_custom_target(suite_reference_data ALL DEPENDS ${SUITE_REFERENCE_FILES})
