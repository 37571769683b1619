#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# In a Wayland session that also has an X display (as XWayland gives one), the game opens its
# window on the X display, where it can place it, even with Qt's Wayland plugin installed;
# a platform the player names is used instead. The Wayland compositor here is weston without
# a screen of its own, the X display with-xvfb's.
set -euo pipefail
carrots=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

enter_empty_folder
start_weston

# start_in_session [PLATFORM]: the game in the Wayland session, Qt's platform left to it or
# named as the player would.
start_in_session() {
  env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" XDG_SESSION_TYPE=wayland \
    WAYLAND_DISPLAY=carrots-test ${1:+QT_QPA_PLATFORM=$1} "$carrots" 2>>"$game_stderr" &
  game_pid=$!
}

start_in_session
wait_for_window Form1 10 || fail "no game window on the X display"
read -r x y _ < <(window_geometry "$(xdotool search --onlyvisible --name '^Form1$' | head -1)")
[ "$x" = 53 ] && [ "$y" = 139 ] || fail "the window is at ($x, $y), not where the game put it"
stop_game

start_in_session wayland
sleep 3
kill -0 "$game_pid" || fail "the game did not start on Wayland"
! xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1 ||
  fail "the game's window is on the X display although the player asked for Wayland"
kill "$game_pid"
wait "$game_pid" || true
echo "PASS"
