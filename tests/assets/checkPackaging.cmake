# Installs the built program into a scratch folder (CHECK=install) or builds
# its Debian package (CHECK=deb) and checks what comes out.
# Without the program target it stops with a message the test reports as a
# skip.

cmake_minimum_required(VERSION 3.25)

if(NOT HAVE_PROGRAM)
  message(FATAL_ERROR "skipped: the program target 'interference' is not part of this build")
endif()

file(REMOVE_RECURSE ${WORK_DIR})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

set(installedFiles
  bin/interference
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/48x48/apps/${APP_ID}.png
)

if(CHECK STREQUAL "install")
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/usr)
  foreach(path IN LISTS installedFiles)
    if(NOT EXISTS ${WORK_DIR}/usr/${path})
      message(FATAL_ERROR "cmake --install did not install usr/${path}")
    endif()
  endforeach()
  # The installed tree as a software centre sees it: metainfo, desktop entry
  # and icon found under one another's names.
  run(appstreamcli validate-tree --no-net ${WORK_DIR})
  run(desktop-file-validate ${WORK_DIR}/usr/share/applications/${APP_ID}.desktop)
  file(STRINGS ${WORK_DIR}/usr/share/applications/${APP_ID}.desktop entry)
  foreach(expected "Exec=interference" "Icon=${APP_ID}")
    if(NOT expected IN_LIST entry)
      message(FATAL_ERROR "the desktop entry lacks ${expected}")
    endif()
  endforeach()
elseif(CHECK STREQUAL "deb")
  run(cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR})
  file(GLOB packages ${WORK_DIR}/*.deb)
  list(LENGTH packages count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${WORK_DIR}, found: ${packages}")
  endif()
  run(dpkg-deb --field ${packages} Depends)
  foreach(dependency fonts-liberation2 qt6-qpa-plugins libqt6widgets6 libasound2)
    if(NOT output MATCHES "(^|[ ,])${dependency}([ ,(]|$)")
      message(FATAL_ERROR "the package does not depend on ${dependency}: ${output}")
    endif()
  endforeach()
  run(dpkg-deb --contents ${packages})
  foreach(path IN LISTS installedFiles)
    if(NOT output MATCHES "\\./usr/${path}\n")
      message(FATAL_ERROR "the package lacks /usr/${path}")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "CHECK must be install or deb")
endif()
