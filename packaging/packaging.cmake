# Installation and the Debian package: the program, its desktop entry, its
# icon in the hicolor theme and its AppStream metainfo. Included at the end of
# the top-level CMakeLists.txt, once the program target is known.

set(INTERFERENCE_APP_ID org.schoollab.interference)

if(NOT TARGET interference)
  message(STATUS "No program target 'interference' yet: nothing to install or package")
  return()
endif()

include(GNUInstallDirs)

install(TARGETS interference RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The manual page, compressed as Debian has them.
set(INTERFERENCE_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/interference.6.gz)
add_custom_command(OUTPUT ${INTERFERENCE_MAN_PAGE}
  COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/interference.6 > ${INTERFERENCE_MAN_PAGE}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/interference.6)
add_custom_target(manPage ALL DEPENDS ${INTERFERENCE_MAN_PAGE})
install(FILES ${INTERFERENCE_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${INTERFERENCE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${INTERFERENCE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps
  RENAME ${INTERFERENCE_APP_ID}.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME interference)
set(CPACK_PACKAGE_VENDOR "School Lab")
set(CPACK_PACKAGE_CONTACT "School Lab <maintainers@schoollab.invalid>" CACHE STRING
  "Maintainer written into the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "School physics lab on the interference of sound waves")
set(CPACK_PACKAGE_DESCRIPTION "A tone generator feeds two loudspeakers; the pupil moves a microphone \
between them, finds the interference maxima and determines the wavelength of \
the sound. The program is in Russian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the program links come from dpkg-shlibdeps; what Qt and ALSA
# load at run time, and the font "Arial" resolves to, must be named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libasound2-plugins")
include(CPack)
