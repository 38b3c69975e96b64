# Words of the command lines the install writes for the desktop, for any prefix (a blank, a
# quote, Japanese letters, a percent sign): each function sets OUT to PATH written as one word
# of that format. Included at install time by the writers of the desktop entries, the bus
# service files and the suite's start program.

# A word is quoted only when it holds one of the characters the desktop entry format reserves;
# the suite's ordinary prefixes keep their plain form.
set(_suite_reserved "[ \t\"'\\\\<>~|&;$*?#()`]")

function(_suite_refuse_line_break path)
  if(path MATCHES "[\n\r]")
    message(FATAL_ERROR "An install folder whose name holds a line break cannot be written into "
                        "a command line: ${path}")
  endif()
endfunction()

# A word of a desktop entry's Exec key: quoted in double quotes with ", `, $ and \ escaped when
# it holds a reserved character; then, the key being a string, every backslash doubled; and a
# percent sign doubled, as it would start a field code.
function(suite_desktop_exec_word out path)
  _suite_refuse_line_break("${path}")
  set(word "${path}")
  if(word MATCHES "${_suite_reserved}")
    string(REPLACE "\\" "\\\\" word "${word}")
    string(REPLACE "\"" "\\\"" word "${word}")
    string(REPLACE "`" "\\`" word "${word}")
    string(REPLACE "$" "\\$" word "${word}")
    set(word "\"${word}\"")
  endif()
  string(REPLACE "\\" "\\\\" word "${word}")
  string(REPLACE "%" "%%" word "${word}")
  set(${out} "${word}" PARENT_SCOPE)
endfunction()

# A word of a shell's (and of the D-Bus service file's Exec, which the bus splits as a shell
# does): in single quotes when it holds a reserved character, a single quote as '\''.
function(suite_shell_word out path)
  _suite_refuse_line_break("${path}")
  set(word "${path}")
  if(word MATCHES "${_suite_reserved}")
    string(REPLACE "'" "'\\''" word "${word}")
    set(word "'${word}'")
  endif()
  set(${out} "${word}" PARENT_SCOPE)
endfunction()

# Text of an XML element (the bus configuration's service folder).
function(suite_xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
