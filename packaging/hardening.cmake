# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian builds its packages with: stack protector, fortified
# libc calls, a read-only relocation table bound at start-up, and a
# position-independent program. On in every build the sanitizers do not
# instrument: the fortified calls would hide faults from AddressSanitizer,
# whose interceptors they bypass.

option(INTERFERENCE_HARDENING "Build with Debian's hardening flags" ON)

if(NOT INTERFERENCE_HARDENING OR INTERFERENCE_FUZZ OR NOT INTERFERENCE_SANITIZER STREQUAL "")
  return()
endif()

add_compile_options(-fstack-protector-strong)
# Fortification needs the optimiser; a Debug build would only warn.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(LINKER:-z,relro LINKER:-z,now)

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
