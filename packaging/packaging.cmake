# SPDX-License-Identifier: GPL-3.0-or-later
# Installation and the Debian package: the program, its desktop entry, its
# icons in the hicolor theme and its AppStream metainfo. Included at the end of
# the top-level CMakeLists.txt, once the program target is known.

set(INTERFERENCE_APP_ID org.schoollab.interference)

if(NOT TARGET interference)
  message(STATUS "No program target 'interference' yet: nothing to install or package")
  return()
endif()

include(GNUInstallDirs)

install(TARGETS interference RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The manual page in English and in Russian (man -L ru interference),
# compressed as Debian has them.
set(manPages)
foreach(language en ru)
  if(language STREQUAL en)
    set(source ${CMAKE_CURRENT_LIST_DIR}/interference.6)
    set(folder ${CMAKE_INSTALL_MANDIR}/man6)
  else()
    set(source ${CMAKE_CURRENT_LIST_DIR}/interference.${language}.6)
    set(folder ${CMAKE_INSTALL_MANDIR}/${language}/man6)
  endif()
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/man-${language}/interference.6.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man-${language}
    COMMAND gzip -9nc ${source} > ${compressed}
    DEPENDS ${source})
  list(APPEND manPages ${compressed})
  install(FILES ${compressed} DESTINATION ${folder})
endforeach()
add_custom_target(manPage ALL DEPENDS ${manPages})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${INTERFERENCE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${INTERFERENCE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The application icon in each size, each drawn at that size (assets/README.md).
set(INTERFERENCE_ICON_SIZES 16 24 32 48 64 128 256)
foreach(size ${INTERFERENCE_ICON_SIZES})
  install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/application-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${INTERFERENCE_APP_ID}.png)
endforeach()

# What Debian asks of every package: the copyright file, the changelog
# compressed without a time stamp, and lintian's overrides with their reasons.
set(INTERFERENCE_MAINTAINER "School Lab <maintainers@schoollab.org>" CACHE STRING
  "Maintainer written into the Debian package and its changelog")
set(debianDir ${CMAKE_CURRENT_LIST_DIR}/debian)
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog.Debian)
configure_file(${debianDir}/changelog.in ${changelog} @ONLY)
execute_process(COMMAND gzip -9 --no-name --stdout ${changelog}
  OUTPUT_FILE ${changelog}.gz
  COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${debianDir}/copyright ${changelog}.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${debianDir}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME ${PROJECT_NAME})

# The package is built from a Release build (scripts/build-deb.sh), stripped;
# no debug symbols are shipped.
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "School Lab")
set(CPACK_PACKAGE_CONTACT "${INTERFERENCE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school physics lab on the interference of sound waves")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${debianDir}/description.txt)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program and its printing plug-in link come from
# dpkg-shlibdeps; what they load at run time (Qt's X11 and Wayland
# platforms, libpulse at the first sound, libasound where no sound server
# answers) and the face "Arial" resolves to must be named. The calculator and
# Qt's Russian button texts are welcome but not needed. apt installs the
# first calculator named unless one of them is there already: the lightest
# first, each on X11 and Wayland alike (galculator adds two packages to the
# lab, gnome-calculator hundreds), the X11-only xcalc last.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libasound2, libpulse0, qt6-qpa-plugins, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "galculator | mate-calc | qalculate-gtk | kcalc | gnome-calculator | x11-apps, qt6-translations-l10n")
include(CPack)
