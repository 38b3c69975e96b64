# suite_install_desktop_entry(PROGRAM <name> TEMPLATE <file.desktop.in> VARIABLE <var>
#                             GLYPH <character> COLOR <#rrggbb>)
#
# The desktop menu's entry of one program and its icon:
# - the entry jp.orvanta.Lumora6.<name>.desktop is written at install time from the template,
#   whose @<var>@ becomes the program in the bin folder of the prefix actually installed into
#   (`cmake --install --prefix P` names P), written as the desktop entry format quotes a word
#   for any prefix (ExecLine.cmake), and whose @SUITE_DESKTOP_ICON@ becomes the icon's name; the
#   file, readable by every account, goes into <prefix>/share/applications and the install
#   manifest;
# - the icon, the program's character on a rounded square of its colour, is installed as
#   <prefix>/share/icons/hicolor/scalable/apps/jp.orvanta.Lumora6.<name>.svg.
# scripts/install-hooks.sh then puts both where the account's desktop looks, unless the prefix
# is one of the system's data folders already.
function(suite_install_desktop_entry)
  cmake_parse_arguments(ARG "" "PROGRAM;TEMPLATE;VARIABLE;GLYPH;COLOR" "" ${ARGN})
  foreach(key PROGRAM TEMPLATE VARIABLE GLYPH COLOR)
    if(NOT ARG_${key})
      message(FATAL_ERROR "suite_install_desktop_entry needs ${key}")
    endif()
  endforeach()
  set(id "jp.orvanta.Lumora6.${ARG_PROGRAM}")
  get_filename_component(template "${ARG_TEMPLATE}" ABSOLUTE)
  set(icon "${CMAKE_CURRENT_BINARY_DIR}/${id}.svg")
  file(WRITE "${icon}" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">
  <rect x=\"2\" y=\"2\" width=\"60\" height=\"60\" rx=\"12\" ry=\"12\" fill=\"${ARG_COLOR}\"/>
  <text x=\"32\" y=\"45\" font-size=\"36\" font-weight=\"bold\" text-anchor=\"middle\"
        font-family=\"Noto Sans CJK JP, IPAGothic, sans-serif\" fill=\"#ffffff\">${ARG_GLYPH}</text>
</svg>
")
  install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
  install(CODE "
    include(\"${PROJECT_SOURCE_DIR}/cmake/ExecLine.cmake\")
    suite_desktop_exec_word(${ARG_VARIABLE}
                            \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${ARG_PROGRAM}\")
    set(SUITE_DESKTOP_ICON \"${id}\")
    set(_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
    file(MAKE_DIRECTORY \"\${_dir}\")
    configure_file(\"${template}\" \"\${_dir}/${id}.desktop\" @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_dir}/${id}.desktop\")
    message(STATUS \"Installing: \${_dir}/${id}.desktop\")
  ")
endfunction()
