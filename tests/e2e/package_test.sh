#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a player and a packager get from an installation.
#
# package_test.sh install BUILD: `make install` with PREFIX and DESTDIR puts the program, the
#   desktop entry, the icon in every hicolor size and the AppStream metainfo under
#   DESTDIR/PREFIX, and the entry and the metainfo validate.
# package_test.sh deb BUILD: the Debian package of BUILD installs with apt, the installed
#   game starts from its desktop entry's Exec line in the player's home folder, shows its
#   window, ends with code 0 on EXIT, and the package is removed again, also when a step
#   fails. Needs root and a display (run it under with-xvfb); exits 77 (skipped) otherwise.
set -euo pipefail
mode=$1
build=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
source "$here/lib.sh"

skip() { echo "SKIP: $*"; exit 77; }

# check_desktop_entry FILE: the keys a desktop needs to list and start the game.
check_desktop_entry() {
  desktop-file-validate "$1" || fail "$1 does not validate"
  local key
  for key in 'Type=Application' 'Name=Carrots' 'Exec=carrots' 'Icon=carrots' \
    'Terminal=false' 'Categories=Game;ArcadeGame;'; do
    grep -qxF "$key" "$1" || fail "$1 lacks $key"
  done
  grep -q '^Comment=.' "$1" || fail "$1 has no Comment"
  # The desktop starts the game in the player's home folder, where file1.txt can be written.
  if grep -q '^Path=' "$1"; then fail "$1 sets a working folder: $(grep '^Path=' "$1")"; fi
}

install_tree() {
  local prefix=/opt/carrots
  stage=$(mktemp -d)
  log=$(mktemp)
  trap 'rm -rf "$stage" "$log"' EXIT
  # A nested make must not join the jobserver of a make that runs the tests.
  env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL \
    make --no-print-directory -C "$src" install BUILD="$build" PREFIX="$prefix" \
    DESTDIR="$stage" >"$log" || { cat "$log"; fail "make install"; }

  local root="$stage$prefix"
  [ -x "$root/bin/carrots" ] || fail "no program at $prefix/bin/carrots"
  check_desktop_entry "$root/share/applications/carrots.desktop"
  appstreamcli validate --no-net "$root/share/metainfo/io.github.carrots.metainfo.xml" ||
    fail "the metainfo does not validate"
  local size
  for size in 32 48 64 128 256; do
    local icon="$root/share/icons/hicolor/${size}x${size}/apps/carrots.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon: $(file -b "$icon")"
  done
  local stray
  stray=$(cd "$stage" && find . -type f | grep -v "^\.$prefix/" || true)
  [ -z "$stray" ] || fail "installed outside the prefix: $stray"
  echo "PASS"
}

deb_package() {
  [ "$(id -u)" -eq 0 ] || skip "installing a package with apt needs root"
  command -v apt-get >/dev/null || skip "no apt-get on this machine"
  [ -n "${DISPLAY:-}" ] || skip "no display; run under tests/e2e/with-xvfb"
  if dpkg-query -W -f='${Status}' carrots 2>/dev/null | grep -q 'ok installed'; then
    skip "carrots is already installed here; this test would replace and remove it"
  fi

  work=$(mktemp -d)
  installed=0
  cleanup() {
    if [ -n "${game_pid:-}" ]; then kill "$game_pid" 2>/dev/null || true; fi
    if [ "$installed" = 1 ]; then
      apt-get remove -y -q -o DPkg::Lock::Timeout=120 carrots >"$work/remove.log" 2>&1 ||
        { cat "$work/remove.log" >&2; echo "could not remove carrots" >&2; }
    fi
    rm -rf "$work"
  }
  trap cleanup EXIT
  trap 'exit 130' INT TERM HUP

  mkdir "$work/pkg" "$work/home"
  (cd "$build" && cpack -G DEB -B "$work/pkg") >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
  local deb
  deb=$(echo "$work"/pkg/carrots_*.deb)
  [ -f "$deb" ] || fail "cpack made no .deb"

  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  local dep
  for dep in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo qt6-qpa-plugins \
    fonts-comic-neue fonts-dejavu-core fonts-dejavu-extra libcanberra0; do
    [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "the package does not depend on $dep: $depends"
  done
  # The bell sounds on the desktop's sound server, in its sound theme or freedesktop's.
  local recommends
  recommends=$(dpkg-deb -f "$deb" Recommends)
  for dep in libcanberra-pulse sound-theme-freedesktop; do
    [[ ", $recommends," == *", $dep"[\ ,]* ]] ||
      fail "the package does not recommend $dep: $recommends"
  done

  installed=1  # from here on even a half-done installation is removed again
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=120 "$deb" \
    >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt-get install"; }

  local entry=/usr/share/applications/carrots.desktop
  check_desktop_entry "$entry"
  [ "$(command -v carrots)" = /usr/bin/carrots ] ||
    fail "carrots on the PATH is $(command -v carrots), not the package's /usr/bin/carrots"

  # Start the game the way a desktop does: the Exec line without its field codes, in the
  # player's home folder.
  local exec_line
  exec_line=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[fFuUick]//g')
  local -a command
  read -r -a command <<<"$exec_line"
  cd "$work/home"
  HOME="$work/home" "${command[@]}" &
  game_pid=$!
  timeout 30 xdotool search --sync --onlyvisible --name '^Form1$' >/dev/null ||
    fail "the installed game showed no window"
  sleep 0.5
  click_client 570 375  # EXIT
  local status
  status=0
  wait_for_exit 10 || status=$?
  game_pid=
  [ "$status" = 0 ] || fail "EXIT ended the installed game with status $status"
  cd /

  apt-get remove -y -q -o DPkg::Lock::Timeout=120 carrots >"$work/remove.log" 2>&1 ||
    { cat "$work/remove.log"; fail "apt-get remove"; }
  installed=0
  [ ! -e /usr/bin/carrots ] || fail "/usr/bin/carrots is still there after removal"
  echo "PASS"
}

case "$mode" in
  install) install_tree ;;
  deb) deb_package ;;
  *) echo "usage: $0 install|deb BUILD_DIR" >&2; exit 2 ;;
esac
