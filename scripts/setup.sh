#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the lab needs for one purpose:
#   run      build the lab and run it (what scripts/run-lab.sh needs)
#   package  that, and build its Debian package (scripts/build-deb.sh)
#   test     that, and the test servers and tools (scripts/run-tests.sh)
# Installs only what is missing and says what it installs. With --simulate it
# shows what apt-get would install (apt-get -s) and installs nothing.
#
# It never puts a sound server beside one the machine already has: the test
# servers (PulseAudio, PipeWire) are installed only where no sound server runs
# or starts with a login, as on a fresh CI machine.
set -euo pipefail

usage() {
  echo "usage: scripts/setup.sh [--simulate] run|package|test" >&2
  exit 2
}

simulate=false
if [ "${1:-}" = --simulate ]; then
  simulate=true
  shift
fi
[ $# -eq 1 ] || usage
purpose=$1

# Compiler, build tools, Qt, the sound client libraries, Xrandr (through Xlib
# and XCB), and what the program loads at run time: Qt's X11 and Wayland
# platforms, Qt's Russian texts for its standard buttons and the face "Arial"
# resolves to. Sound goes to the desktop's own sound server through libpulse
# (PulseAudio, or PipeWire's pipewire-pulse), or to ALSA's default output
# where there is none. Qt's translation tools build the lab's English texts;
# fontconfig is read ahead at start.
run_packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland qt6-translations-l10n
  qt6-tools-dev qt6-l10n-tools
  libasound2-dev libpulse-dev libxrandr-dev libx11-dev libx11-xcb-dev libxcb-randr0-dev
  libfontconfig-dev
  fonts-liberation2
)

# dpkg-shlibdeps, which CPack asks for the package's library dependencies.
package_packages=(dpkg-dev)

# The test libraries and tools. The sound tests record their private
# servers with parec, and ALSA's PulseAudio plugin lets them play through
# ALSA too (never pipewire-alsa, which removes PulseAudio); the window tests run on a private Xorg and on Weston; the
# accessibility tests read the window over AT-SPI, and Orca speaks it (to
# speech-dispatcher's dummy module, which needs no sound device); the package
# is checked by lintian, appstream and desktop-file-utils; the journal's
# reports are read back with pdftotext and its CSV opened in LibreOffice
# Calc; the hand-ins go to a private Samba
# server's share, mounted through FUSE with smbnetfs.
test_packages=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  pulseaudio-utils libasound2-plugins pipewire-bin dbus
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils x11-utils xdotool xauth
  weston
  at-spi2-core python3-pyatspi orca speech-dispatcher procps
  appstream desktop-file-utils lintian
  locales
  poppler-utils libreoffice-calc-nogui
  samba smbnetfs fuse3
)
# The locales the tests start the lab in: British English for the English run.
test_locales=(en_GB.UTF-8)
# The private sound servers of the tests: each also starts with every login.
sound_servers=(pulseaudio pipewire pipewire-pulse wireplumber)

case $purpose in
  run) wanted=("${run_packages[@]}") ;;
  package) wanted=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) wanted=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *) usage ;;
esac

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q '^install ok installed$'
}

# A sound server runs (a process, or the socket a login's server listens on)
# or is set to start with every login.
sound_server_present() {
  local comm
  for comm in /proc/[0-9]*/comm; do
    case $(cat "$comm" 2>/dev/null) in
      pulseaudio | pipewire | pipewire-pulse) return 0 ;;
    esac
  done
  local runtime=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}
  if [ -S "$runtime/pulse/native" ] || [ -S "$runtime/pipewire-0" ]; then
    return 0
  fi
  compgen -G '/etc/systemd/user/*.wants/pulseaudio.*' >/dev/null ||
    compgen -G '/etc/systemd/user/*.wants/pipewire*' >/dev/null ||
    compgen -G '/etc/xdg/autostart/pulseaudio*.desktop' >/dev/null ||
    compgen -G '/etc/xdg/autostart/pipewire*.desktop' >/dev/null
}

if [ "$purpose" = test ]; then
  missing_servers=()
  for p in "${sound_servers[@]}"; do
    installed "$p" || missing_servers+=("$p")
  done
  if [ ${#missing_servers[@]} -gt 0 ]; then
    if sound_server_present; then
      echo "setup: leaves out ${missing_servers[*]}: this machine has its own sound server;" \
        "the tests that need them will fail under CI=true and skip otherwise" >&2
    else
      wanted+=("${missing_servers[@]}")
    fi
  fi
fi

missing=()
for p in "${wanted[@]}"; do
  installed "$p" || missing+=("$p")
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  if $simulate; then
    echo "setup: would install ${missing[*]}"
    exec apt-get -s install --no-install-recommends "${missing[@]}"
  fi
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A locale is known to the C library once it is compiled ("en_GB.utf8" in
# locale -a).
if [ "$purpose" = test ] && ! $simulate; then
  for name in "${test_locales[@]}"; do
    compiled=$(echo "$name" | sed 's/UTF-8$/utf8/')
    if ! locale -a | grep -qx "$compiled"; then
      echo "setup: compiling the locale $name"
      "${sudo_cmd[@]}" localedef -i "${name%%.*}" -c -f UTF-8 "$name"
    fi
  done
fi
