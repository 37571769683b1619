#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a player and a packager get from an installation.
#
# package_test.sh install BUILD: `make install` with PREFIX and DESTDIR puts the command, the
#   game, the desktop entry, the icons, the AppStream metainfo, the manual page and the
#   documents under DESTDIR/PREFIX, and they validate; the command starts the game in the
#   player's data folder or shows why it cannot, and without a display says so in one line;
#   `make uninstall` removes it all again. The command's part needs a display (run it under
#   with-xvfb) and is left out without one.
# package_test.sh build BUILD: `make package`'s tools/build-deb, twice, into two folders of
#   BUILD/package-test: the two builds give the same bytes; lintian finds no error, no
#   warning and no hardening tag; both programs have the stack protector and bind-now. The
#   first build's packages stay for the tests below. Needs neither root nor a display.
# package_test.sh deb BUILD: the Debian package built above installs with apt, the installed
#   game starts from its desktop entry's Exec line with / as its folder, shows its window,
#   writes the record of a lost life into ~/.local/share/carrots/file1.txt, ends with code 0
#   on EXIT; started from a terminal in another folder it plays in the same data folder; the
#   package is removed again, also when a step fails. Needs root and a display (run it under
#   with-xvfb); exits 77 (skipped) otherwise.
# package_test.sh autopkgtest BUILD: the package's own test (debian/tests) on the package
#   built above, run by autopkgtest on this machine (its null runner, which installs it);
#   the package is removed again. Needs root and autopkgtest; exits 77 (skipped) otherwise.
set -euo pipefail
mode=$1
build=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
source "$here/lib.sh"

skip() { echo "SKIP: $*"; exit 77; }

# check_desktop_entry FILE PREFIX: the keys a desktop needs to list and start the game, with
# the launcher by its full path (root's PATH has no games folder).
check_desktop_entry() {
  local entry=$1 prefix=$2
  desktop-file-validate "$entry" || fail "$entry does not validate"
  local key
  for key in 'Type=Application' 'Name=Carrots' "Exec=$prefix/games/carrots" \
    'Icon=carrots' 'Terminal=false' 'StartupWMClass=carrots' 'Categories=Game;ArcadeGame;'; do
    grep -qxF "$key" "$entry" || fail "$entry lacks $key"
  done
  grep -q '^Comment=.' "$entry" || fail "$entry has no Comment"
  # The launcher chooses the game's folder; a Path= would only hide that.
  if grep -q '^Path=' "$entry"; then fail "$entry sets a working folder: $(grep '^Path=' "$entry")"; fi
}

# check_gzip_9n FILE: compressed at the best level, without a name or time stamp, as Debian
# asks, so that the same source gives the same package.
check_gzip_9n() {
  gzip -t "$1" || fail "$1 is no gzip file"
  local header
  header=$(od -An -tx1 -N10 "$1" | tr -d ' \n')
  # magic 1f8b, deflate 08, no flags (no name), time 0, extra flags 02 (best compression)
  [ "$header" = 1f8b08000000000002"${header:18:2}" ] || fail "$1 was not made by gzip -9n: $header"
}

# exec_line ENTRY: the desktop entry's Exec line without its field codes, as words.
exec_line() {
  sed -n 's/^Exec=//p' "$1" | sed 's/ *%[fFuUick]//g'
}

# start_from_entry ENTRY HOME [VAR=VALUE...]: starts the game as a desktop does, with / as its
# folder and HOME as the player's home; sets game_pid.
start_from_entry() {
  local entry=$1 home=$2
  shift 2
  local -a command
  read -r -a command <<<"$(exec_line "$entry")"
  (cd / && exec env -u XDG_DATA_HOME HOME="$home" "$@" "${command[@]}") &
  game_pid=$!
}

# check_game_in_folder FOLDER PROGRAM: the started game runs as PROGRAM under its own name,
# in FOLDER, made private to the player, and its window shows.
check_game_in_folder() {
  timeout 30 xdotool search --sync --onlyvisible --name '^Form1$' >/dev/null ||
    fail "the game started from its desktop entry showed no window"
  sleep 0.5
  [ "$(readlink "/proc/$game_pid/exe")" = "$2" ] ||
    fail "the desktop entry started $(readlink "/proc/$game_pid/exe"), not $2"
  [ "$(cat "/proc/$game_pid/comm")" = carrots ] ||
    fail "the game runs as $(cat "/proc/$game_pid/comm")"
  [ "$(readlink "/proc/$game_pid/cwd")" = "$1" ] ||
    fail "the game runs in $(readlink "/proc/$game_pid/cwd"), not in $1"
  [ "$(stat -c %a "$1")" = 700 ] || fail "$1 has mode $(stat -c %a "$1")"
  # The desktop matches the window to its entry by the window's class.
  local window
  window=$(xdotool search --onlyvisible --name '^Form1$' | head -n 1)
  xprop -id "$window" WM_CLASS | grep -qF '"carrots", "carrots"' ||
    fail "the window's class is not StartupWMClass=carrots: $(xprop -id "$window" WM_CLASS)"
}

exit_game() {
  click_client 570 375  # EXIT
  local status=0
  wait_for_exit 10 || status=$?
  game_pid=
  [ "$status" = 0 ] || fail "EXIT ended the game with status $status"
}

# check_launcher ENTRY PROGRAM WORK: the command of the desktop entry starts PROGRAM in the
# player's data folder, from the menu and from a terminal, and shows why when it cannot make
# that folder.
check_launcher() {
  local entry=$1 program=$2 work=$3
  mkdir -p "$work/ann" "$work/bob/.local" "$work/terminal"
  start_from_entry "$entry" "$work/ann"
  check_game_in_folder "$work/ann/.local/share/carrots" "$program"
  exit_game

  # From a terminal in any folder: the same board, and nothing in the terminal's folder.
  local -a command
  read -r -a command <<<"$(exec_line "$entry")"
  (cd "$work/terminal" && exec env -u XDG_DATA_HOME HOME="$work/ann" "${command[@]}") &
  game_pid=$!
  check_game_in_folder "$work/ann/.local/share/carrots" "$program"
  exit_game
  [ -z "$(ls -A "$work/terminal")" ] || fail "the command wrote $(ls -A "$work/terminal")"

  # A relative XDG_DATA_HOME is ignored; an absolute one is followed.
  start_from_entry "$entry" "$work/ann" XDG_DATA_HOME=data
  check_game_in_folder "$work/ann/.local/share/carrots" "$program"
  exit_game
  start_from_entry "$entry" "$work/ann" XDG_DATA_HOME="$work/ann/data"
  check_game_in_folder "$work/ann/data/carrots" "$program"
  exit_game

  # A file where the folder should be: the player is told, and no game starts.
  touch "$work/bob/.local/share"
  start_from_entry "$entry" "$work/bob"
  check_refused "the folder could not be made"

  # A scores' folder that leads to /tmp, where every user may write: the box says so and
  # how to fix it, and no game starts.
  mkdir -p "$work/cid/.local/share"
  ln -s /tmp "$work/cid/.local/share/carrots"
  start_from_entry "$entry" "$work/cid" 2>"$work/refusal.txt"
  check_refused "the scores' folder led to /tmp"
  # /tmp belongs to root, so a player who is not root is told that too.
  local why="every user may write to it."
  [ "$(id -u)" -eq 0 ] || why="it belongs to root, not to you, and $why"
  grep -qF "in $work/cid/.local/share/carrots, which leads to /tmp: $why" \
    "$work/refusal.txt" || fail "the refusal does not say what is wrong: $(cat "$work/refusal.txt")"
  grep -qxF "rm $work/cid/.local/share/carrots" "$work/refusal.txt" ||
    fail "the refusal does not give the fix: $(cat "$work/refusal.txt")"

  # An XDG_DATA_HOME that every user may write to is refused before anything is made in it.
  mkdir -m 0777 "$work/open"
  start_from_entry "$entry" "$work/ann" XDG_DATA_HOME="$work/open"
  check_refused "XDG_DATA_HOME was open to every user"
  [ ! -e "$work/open/carrots" ] || fail "the refused XDG_DATA_HOME got a folder carrots"

  # Without a display the command says so in one line and ends with status 1, no core.
  local status=0
  (cd "$work/terminal" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    HOME="$work/ann" "${command[@]}") 2>"$work/no-display.txt" || status=$?
  [ "$status" = 1 ] || fail "without a display the command ended with $status"
  [ "$(wc -l <"$work/no-display.txt")" = 1 ] &&
    grep -q '^carrots: cannot open the display (' "$work/no-display.txt" ||
    fail "without a display the command said: $(cat "$work/no-display.txt")"
}

# check_refused WHY: the launcher shows its error box instead of the game, and ends with
# status 1 once it is closed.
check_refused() {
  timeout 30 xdotool search --sync --onlyvisible --name '^carrots$' >/dev/null ||
    fail "the launcher showed no error when $1"
  if xdotool search --onlyvisible --name '^Form1$' >/dev/null; then
    fail "the game started although $1"
  fi
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^carrots$' | head -n 1)"
  xdotool key Return
  local status=0
  wait_for_exit 10 || status=$?
  game_pid=
  [ "$status" = 1 ] || fail "the launcher ended with status $status after its error"
}

install_tree() {
  local prefix=/opt/carrots
  stage=$(mktemp -d)
  log=$(mktemp)
  trap 'if [ -n "${game_pid:-}" ]; then kill "$game_pid" 2>/dev/null || true; fi; rm -rf "$stage" "$log"' EXIT
  # A nested make must not join the jobserver of a make that runs the tests.
  local -a make=(env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make --no-print-directory -C "$src"
    BUILD="$build" PREFIX="$prefix" DESTDIR="$stage/root")
  "${make[@]}" install >"$log" || { cat "$log"; fail "make install"; }

  local root="$stage/root$prefix"
  [ -x "$root/games/carrots" ] || fail "no command at $prefix/games/carrots"
  [ -x "$root/libexec/carrots/carrots" ] || fail "no game in $prefix/libexec/carrots"
  local entry="$root/share/applications/io.github.carrots.desktop"
  check_desktop_entry "$entry" "$prefix"
  appstreamcli validate --pedantic --no-net "$root/share/metainfo/io.github.carrots.metainfo.xml" ||
    fail "the metainfo does not validate"
  local size
  for size in 16 22 24 32 48 64 128 256; do
    local icon="$root/share/icons/hicolor/${size}x${size}/apps/carrots.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon: $(file -b "$icon")"
  done
  file "$root/share/icons/hicolor/scalable/apps/carrots.svg" | grep -q 'SVG' ||
    fail "no scalable icon"
  local page="$root/share/man/man6/carrots.6.gz"
  check_gzip_9n "$page"
  local warnings
  warnings=$(zcat "$page" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page: $warnings"
  local doc="$root/share/doc/carrots"
  check_gzip_9n "$doc/changelog.Debian.gz"
  grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$doc/copyright" || fail "the copyright file is not machine-readable"
  grep -qF '/usr/share/common-licenses/GPL-3' "$doc/copyright" ||
    fail "the copyright file does not point to the GPL"
  grep -qF ' Attribution-ShareAlike 4.0 International' "$doc/copyright" ||
    fail "the copyright file lacks the artwork's licence"
  local stray
  stray=$(cd "$stage/root" && find . -type f | grep -v "^\.$prefix/" || true)
  [ -z "$stray" ] || fail "installed outside the prefix: $stray"

  if [ -n "${DISPLAY:-}" ]; then
    # The entry names the launcher as installed; run the staged one in its place.
    sed "s|^Exec=$prefix/|Exec=$root/|" "$entry" >"$stage/entry.desktop"
    check_launcher "$stage/entry.desktop" "$root/libexec/carrots/carrots" "$stage"
  else
    echo "no display: the launcher is not tried; run under tests/e2e/with-xvfb"
  fi

  "${make[@]}" uninstall >"$log" || { cat "$log"; fail "make uninstall"; }
  local left
  left=$(cd "$stage/root" && find . -type f -o -type l)
  [ -z "$left" ] || fail "make uninstall left: $left"
  local dir
  for dir in libexec/carrots share/doc/carrots; do
    [ ! -e "$root/$dir" ] || fail "make uninstall left $prefix/$dir"
  done
  echo "PASS"
}

# Where `package_test.sh build` leaves its packages for the other modes.
packages="$build/package-test"

# build_deb FOLDER: the Debian package of the source tree, built as `make package` builds
# it, into FOLDER.
build_deb() {
  env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL "$src/tools/build-deb" "$1" "${CARROTS_JOBS:-4}" \
    >"$1.log" 2>&1 || { cat "$1.log"; fail "tools/build-deb $1"; }
  [ -f "$(deb_in "$1")" ] || fail "dpkg-buildpackage left no .deb in $1: $(ls "$1")"
}

# deb_in FOLDER: the package's .deb there.
deb_in() { echo "$1"/carrots_*_"$(dpkg --print-architecture)".deb; }

# check_hardened FILE: the stack protector and every symbol bound at start (bind-now).
check_hardened() {
  local symbols dynamic
  symbols=$(readelf --dyn-syms -W "$1") && dynamic=$(readelf -d -W "$1") ||
    fail "readelf cannot read $1"
  grep -q ' __stack_chk_fail\b' <<<"$symbols" ||
    fail "$1 has no stack protector (no __stack_chk_fail)"
  grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" ||
    fail "$1 is not linked with bind-now: $(grep FLAGS <<<"$dynamic")"
}

build_package() {
  command -v dpkg-buildpackage >/dev/null || skip "no dpkg-buildpackage on this machine"
  command -v lintian >/dev/null || skip "no lintian on this machine"
  rm -rf "$packages"
  mkdir -p "$packages"
  build_deb "$packages/first"
  build_deb "$packages/second"
  local file name
  for file in "$packages"/first/carrots*.deb; do
    name=$(basename "$file")
    cmp "$file" "$packages/second/$name" ||
      fail "two builds of the same tree gave two different $name"
  done
  echo "two builds, the same bytes: $(cd "$packages/first" && ls carrots*.deb | xargs)"

  local deb unpacked="$packages/unpacked"
  deb=$(deb_in "$packages/first")
  dpkg-deb -x "$deb" "$unpacked"
  check_hardened "$unpacked/usr/games/carrots"
  check_hardened "$unpacked/usr/libexec/carrots/carrots"
  rm -rf "$unpacked"

  # Every tag is shown, the pedantic and the experimental ones too; errors, warnings and
  # any hardening tag fail.
  local report="$packages/lintian.txt"
  lintian -EviIL +pedantic --tag-display-limit 0 "$packages"/first/*.changes >"$report" 2>&1 ||
    { cat "$report"; fail "lintian failed"; }
  cat "$report"
  if grep -E '^(E|W): |hardening' "$report"; then fail "lintian found the tags above"; fi
  echo "PASS"
}

# The package that `package_test.sh build` left; skips when there is none.
built_deb() {
  local deb
  deb=$(deb_in "$packages/first")
  [ -f "$deb" ] || skip "no package built; run package_test.sh build first"
  echo "$deb"
}

autopkgtest_package() {
  [ "$(id -u)" -eq 0 ] || skip "autopkgtest's null runner installs the package: needs root"
  command -v autopkgtest >/dev/null || skip "no autopkgtest on this machine"
  if dpkg-query -W -f='${Status}' carrots 2>/dev/null | grep -q 'ok installed'; then
    skip "carrots is already installed here; this test would replace and remove it"
  fi
  local deb
  deb=$(built_deb)
  work=$(mktemp -d)
  cleanup() {
    if dpkg-query -W -f='${Status}' carrots 2>/dev/null | grep -q 'ok installed'; then
      apt-get remove -y -q -o DPkg::Lock::Timeout=120 carrots >"$work/remove.log" 2>&1 ||
        { cat "$work/remove.log" >&2; echo "could not remove carrots" >&2; }
    fi
    rm -rf "$work"
  }
  trap cleanup EXIT
  trap 'exit 130' INT TERM HUP
  local status=0
  autopkgtest --output-dir "$work/out" "$deb" "$packages/first/carrots-"*/ -- null || status=$?
  [ "$status" = 0 ] || fail "autopkgtest ended with status $status"
  grep -q '^lost-life *PASS' "$work/out/summary" || fail "autopkgtest: $(cat "$work/out/summary")"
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

  mkdir "$work/home" "$work/terminal"
  local deb
  deb=$(built_deb)

  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  local dep
  for dep in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo qt6-qpa-plugins \
    fonts-comic-neue fonts-dejavu-core fonts-dejavu-extra libcanberra0; do
    [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "the package does not depend on $dep: $depends"
  done
  # The bell sounds in the desktop's sound theme or freedesktop's, and on the desktop's sound
  # server with libcanberra's plug-in. The plug-in depends on a sound server, so the package
  # only suggests it: apt must never bring a second server to a desktop.
  local recommends suggests
  recommends=$(dpkg-deb -f "$deb" Recommends)
  [[ ", $recommends," == *", sound-theme-freedesktop"[\ ,]* ]] ||
    fail "the package does not recommend sound-theme-freedesktop: $recommends"
  suggests=$(dpkg-deb -f "$deb" Suggests)
  [[ ", $suggests," == *", libcanberra-pulse"[\ ,]* ]] ||
    fail "the package does not suggest libcanberra-pulse: $suggests"
  [[ ", $depends, $recommends," != *", libcanberra-pulse"[\ ,]* ]] ||
    fail "the package depends on or recommends libcanberra-pulse, which brings a sound server"

  installed=1  # from here on even a half-done installation is removed again
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-remove -o DPkg::Lock::Timeout=120 \
    "$deb" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "apt could not install the package"; }

  # The package's own command and game, whatever else is installed or on the PATH.
  local command=/usr/games/carrots program=/usr/libexec/carrots/carrots
  [ -x "$command" ] || fail "the package installed no $command"
  [ -x "$program" ] || fail "the package installed no $program"
  [ "$(dpkg-query -S "$command" | cut -d: -f1)" = carrots ] ||
    fail "$command does not belong to the package"
  local entry=/usr/share/applications/io.github.carrots.desktop
  check_desktop_entry "$entry" /usr

  # Started as a desktop does, with / as its folder: the record of a lost life lands in the
  # player's data folder.
  local home="$work/home" stray_before=0
  [ -e /file1.txt ] && stray_before=1
  local scores="$home/.local/share/carrots"
  start_from_entry "$entry" "$home"
  check_game_in_folder "$scores" "$program"
  click_client 560 140  # START
  # The first bunnies come at tick 100 and need 507 steps to reach the carrots.
  wait_for_window Highscore 60 || fail "no name prompt after a lost life"
  sleep 0.5
  xdotool type --delay 50 "Tom"
  xdotool key Return
  wait_for_pixel "$work/menu.png" 217 511 'r > 180 && g < 140 && b < 80' "the main menu is back"
  sed -n 3p "$scores/file1.txt" | tr -d '\r' | grep -E -q '^Tom +[0-9]+ +0$' ||
    fail "no record in $scores/file1.txt: $(cat -A "$scores/file1.txt" 2>&1)"
  [ "$stray_before" = 1 ] || [ ! -e /file1.txt ] || fail "the game wrote /file1.txt"
  exit_game

  # The command typed in a terminal, in a folder of its own: the same board.
  (cd "$work/terminal" && exec env -u XDG_DATA_HOME HOME="$home" "$command") &
  game_pid=$!
  check_game_in_folder "$scores" "$program"
  exit_game
  [ -z "$(ls -A "$work/terminal")" ] || fail "the command wrote $(ls -A "$work/terminal")"

  apt-get remove -y -q -o DPkg::Lock::Timeout=120 carrots >"$work/remove.log" 2>&1 ||
    { cat "$work/remove.log"; fail "apt-get remove"; }
  installed=0
  [ ! -e "$command" ] && [ ! -e "$program" ] || fail "the package left $command or $program"
  echo "PASS"
}

case "$mode" in
  install) install_tree ;;
  build) build_package ;;
  deb) deb_package ;;
  autopkgtest) autopkgtest_package ;;
  *) echo "usage: $0 install|build|deb|autopkgtest BUILD_DIR" >&2; exit 2 ;;
esac
