# Installs the desktop files of the build in BUILD below FOLDER, and has both validators check what was installed.
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --component desktop --prefix ${FOLDER} COMMAND_ERROR_IS_FATAL ANY
                OUTPUT_QUIET)
file(GLOB entries ${FOLDER}/share/applications/*.desktop)
file(GLOB metadata ${FOLDER}/share/metainfo/*.metainfo.xml)
file(GLOB icons ${FOLDER}/share/icons/hicolor/scalable/apps/*.svg)
foreach(kind entries metadata icons)
  list(LENGTH ${kind} count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${count} ${kind} were installed, not one")
  endif()
endforeach()

file(STRINGS ${entries} starts REGEX "^Exec=")
if(NOT starts STREQUAL "Exec=${FOLDER}/bin/quillmar")
  message(FATAL_ERROR "the entry does not start the installed game: ${starts}")
endif()

# Both pass with notes; anything they say is a fault here.
foreach(check "desktop-file-validate;${entries}" "appstreamcli;validate;--no-net;--pedantic;${metadata}"
        "appstreamcli;validate-tree;--no-net;--pedantic;${FOLDER}")
  execute_process(COMMAND ${check} RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  string(REGEX REPLACE "[^\n]*Validation was successful[^\n]*\n?" "" said "${said}")
  string(STRIP "${said}" said)
  if(NOT status EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "${check}: status ${status}\n${said}")
  endif()
endforeach()
