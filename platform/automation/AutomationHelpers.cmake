# automation_add_dbus_service(TARGET <exe> DELIVERABLE <name> [ARGS <arg>...] [NO_INSTALL]
#                             [DESTINATION <bindir>])
#
# Lets the session bus start <exe> when a client calls the class of <name>
# (bus name jp.orvanta.Lumora6.<name>):
# - writes jp.orvanta.Lumora6.<name>.service into the build tree's service folder, which the
#   tests' private bus reads (SUITE_DBUS_SERVICE_DIR);
# - unless NO_INSTALL, installs one naming the installed program into
#   <prefix>/share/dbus-1/services, the folder start-suite.sh's private bus reads;
#   prepare-data.sh copies them into the user's desktop bus folder only when asked.
# The installed program is looked for in DESTINATION (default: the install's bin folder).
function(automation_add_dbus_service)
  cmake_parse_arguments(ARG "NO_INSTALL" "TARGET;DELIVERABLE;DESTINATION" "ARGS" ${ARGN})
  if(NOT ARG_TARGET OR NOT ARG_DELIVERABLE)
    message(FATAL_ERROR "automation_add_dbus_service needs TARGET and DELIVERABLE")
  endif()
  set(bus_name "jp.orvanta.Lumora6.${ARG_DELIVERABLE}")
  set(exec_args "")
  foreach(arg ${ARG_ARGS})
    string(APPEND exec_args " ${arg}")
  endforeach()
  file(GENERATE OUTPUT "${SUITE_DBUS_SERVICE_DIR}/${bus_name}.service"
       CONTENT "[D-BUS Service]\nName=${bus_name}\nExec=$<TARGET_FILE:${ARG_TARGET}>${exec_args}\n")
  if(ARG_NO_INSTALL)
    return()
  endif()
  if(NOT ARG_DESTINATION)
    set(ARG_DESTINATION "${CMAKE_INSTALL_BINDIR}")
  endif()
  # Written at install time, so that the file names the prefix actually installed into: the
  # program as one word of the bus's command line (quoted as a shell quotes it, for any prefix),
  # readable by every account.
  install(CODE "
    include(\"${PROJECT_SOURCE_DIR}/cmake/ExecLine.cmake\")
    suite_shell_word(_exec \"\${CMAKE_INSTALL_PREFIX}/${ARG_DESTINATION}/$<TARGET_FILE_NAME:${ARG_TARGET}>\")
    set(_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/dbus-1/services\")
    file(MAKE_DIRECTORY \"\${_dir}\")
    file(WRITE \"\${_dir}/${bus_name}.service\"
         \"[D-BUS Service]\\nName=${bus_name}\\nExec=\${_exec}${exec_args}\\n\")
    file(CHMOD \"\${_dir}/${bus_name}.service\" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    message(STATUS \"Installing: \${_dir}/${bus_name}.service\")
  ")
endfunction()
