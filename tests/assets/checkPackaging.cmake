# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a school's technician gets it.
#   CHECK=deb      builds it the README's way (scripts/build-deb.sh) into
#                  WORK_DIR, checks its fields and the hardening of the
#                  program, and runs lintian: errors and warnings fail, and so
#                  does an override that no longer matches anything.
#   CHECK=install  unpacks that package into a scratch root and checks that
#                  the desktop entry, the icons and the metainfo land where
#                  they find one another, with the desktop's own validators.
# Without the program target it stops with a message the test reports as a
# skip.

cmake_minimum_required(VERSION 3.25)

if(NOT HAVE_PROGRAM)
  message(FATAL_ERROR "skipped: the program target 'interference' is not part of this build")
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

function(expect_match text pattern what)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what}:\n${text}")
  endif()
endfunction()

set(package ${WORK_DIR}/interference.deb)

if(CHECK STREQUAL "deb")
  # The build folder stays between runs, so only a change is rebuilt.
  file(REMOVE ${package})
  run(${SOURCE_DIR}/scripts/build-deb.sh ${WORK_DIR}/build)
  string(STRIP "${output}" built)
  string(REGEX MATCH "[^\n]*\\.deb$" built "${built}")
  if(NOT EXISTS "${built}")
    message(FATAL_ERROR "build-deb.sh named no package: ${output}")
  endif()
  file(COPY_FILE ${built} ${package})

  run(dpkg-deb --field ${package} Depends)
  foreach(dependency fonts-liberation2 qt6-qpa-plugins qt6-wayland libqt6widgets6 libqt6printsupport6 libasound2 libpulse0 libxrandr2 libx11-xcb1 libxcb-randr0)
    expect_match("${output}" "(^|[ ,])${dependency}([ ,(]|$)" "the package does not depend on ${dependency}")
  endforeach()
  run(dpkg-deb --field ${package} Recommends)
  string(STRIP "${output}" recommends)
  set(expected "galculator | mate-calc | qalculate-gtk | kcalc | gnome-calculator | x11-apps, qt6-translations-l10n")
  if(NOT recommends STREQUAL expected)
    message(FATAL_ERROR "Recommends is \"${recommends}\", not \"${expected}\"")
  endif()

  # The program as shipped: position-independent, its relocations read-only
  # and bound at start, its stack guarded.
  file(REMOVE_RECURSE ${WORK_DIR}/program)
  run(dpkg-deb --extract ${package} ${WORK_DIR}/program)
  set(program ${WORK_DIR}/program/usr/bin/interference)
  run(readelf --file-header --program-headers --dynamic --dyn-syms --wide ${program})
  expect_match("${output}" "Type: +DYN" "the program is not position-independent")
  expect_match("${output}" "GNU_RELRO" "the program has no read-only relocations")
  expect_match("${output}" "FLAGS[^\n]*BIND_NOW" "the program's symbols are not bound at start")
  expect_match("${output}" "__stack_chk_fail" "the program's stack is not guarded")
  run(readelf --sections --wide ${program})
  if(output MATCHES "\\.debug_|\\.symtab")
    message(FATAL_ERROR "the program is not stripped:\n${output}")
  endif()

  execute_process(COMMAND lintian --pedantic --display-info --fail-on error,warning ${package}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message("${output}")
  if(NOT status EQUAL 0 OR output MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian found errors or warnings without an override")
  endif()
  if(output MATCHES "unused-override|mismatched-override")
    message(FATAL_ERROR "an override in packaging/debian/lintian-overrides no longer matches; drop it")
  endif()
elseif(CHECK STREQUAL "install")
  set(root ${WORK_DIR}/root)
  file(REMOVE_RECURSE ${root})
  run(dpkg-deb --extract ${package} ${root})
  set(share ${root}/usr/share)

  foreach(path
      usr/bin/interference
      usr/lib/interference/plugins/libinterference-print.so
      usr/share/applications/${APP_ID}.desktop
      usr/share/metainfo/${APP_ID}.metainfo.xml
      usr/share/man/man6/interference.6.gz
      usr/share/man/ru/man6/interference.6.gz
      usr/share/doc/interference/copyright
      usr/share/doc/interference/changelog.Debian.gz
      usr/share/lintian/overrides/interference)
    if(NOT EXISTS ${root}/${path})
      message(FATAL_ERROR "the package does not install /${path}")
    endif()
  endforeach()

  # Each icon in the folder of its size, and really of that size: the PNG
  # header holds the width and height from byte 16.
  foreach(size 16 24 32 48 64 128 256)
    set(icon ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(NOT EXISTS ${icon})
      message(FATAL_ERROR "no ${size} px icon at ${icon}")
    endif()
    file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
      message(FATAL_ERROR "the icon in ${size}x${size} is ${width} × ${height} px")
    endif()
  endforeach()

  run(desktop-file-validate ${share}/applications/${APP_ID}.desktop)
  if(NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate has remarks:\n${output}")
  endif()
  file(STRINGS ${share}/applications/${APP_ID}.desktop entry)
  # The window's X11 class is the program's name, so docks match it to the
  # entry; on Wayland the program names the entry itself.
  foreach(expected "Exec=interference" "Icon=${APP_ID}" "StartupWMClass=interference")
    if(NOT expected IN_LIST entry)
      message(FATAL_ERROR "the desktop entry lacks ${expected}")
    endif()
  endforeach()

  # The installed tree as a software centre reads it: the metainfo, the desktop
  # entry it launches, the icon and the binary it provides.
  run(appstreamcli validate-tree --pedantic --no-net ${root})
  message("${output}")
  run(appstreamcli validate --pedantic --no-net ${share}/metainfo/${APP_ID}.metainfo.xml)
  message("${output}")
else()
  message(FATAL_ERROR "CHECK must be deb or install")
endif()
