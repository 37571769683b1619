#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2027 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# frames_after_changes_test.sh GAME: under openbox, at the display scale QT_SCALE_FACTOR gives
# (100 % unless set), a game keeps running through resizes of its window, F11, changes of the
# screen's size (xrandr) in full screen, and changes of the screen's size while the window is
# drawn smaller to fit a small screen. After each, once the game is paused, what the frames
# painted where the picture changed have left in the window is, pixel for pixel, what the game
# paints when all of the window is exposed anew: nothing stale, nothing black.
set -euo pipefail
carrots=$(realpath "$1")
scale=${QT_SCALE_FACTOR:-1}
source "$(dirname "$0")/lib.sh"
# At a whole scale the frames go straight to the window, and an exposure has the game paint all
# of it anew; elsewhere Qt would put back its own copy of the window, which is no fresh paint.
[[ "$scale" =~ ^[12]$ ]] || fail "a display scale of 1 or 2, not $scale"
command -v xrandr >/dev/null || fail "xrandr is not installed (tools/install-deps)"
command -v xrefresh >/dev/null || fail "xrefresh is not installed (tools/install-deps)"

enter_empty_folder
start_window_manager openbox
on_exit() { kill "$wm_pid" 2>/dev/null || true; }

measure screen xdotool getdisplaygeometry
read -r screen_w screen_h <<<"$screen"
first_screen=${screen_w}x$screen_h
add_screen_modes 1280x720 1366x768 1600x900 1920x1080

# The pictures are of the game's window alone, as the game painted it.
picture() { import -window "$game_window" "$1"; }


# wait_for_client W H WHAT: until the window's client area is W x H device pixels.
wait_for_client() {
  local tries=0 cw ch
  while :; do
    read -r _ _ cw ch <<<"$(window_geometry "$game_window")"
    [ "$cw $ch" = "$1 $2" ] && return 0
    tries=$((tries + 1))
    [ "$tries" -ge 100 ] && fail "$3: the client area is ${cw}x$ch, not $1x$2"
    sleep 0.1
  done
}


# keeps_running WHAT: the picture moves on by itself, the game not paused; then the cannons
# fire, so that few bunnies reach the carrots.
keeps_running() {
  local moved tries=0
  while :; do
    prompt_open && cancel_prompt
    picture running-1.png
    sleep 0.3
    picture running-2.png
    if ! prompt_open; then
      differing_pixels moved running-1.png running-2.png
      [ "$moved" != 0 ] && break
    fi
    tries=$((tries + 1))
    [ "$tries" -ge 20 ] && fail "$1: the game stood still"
  done
  xdotool key 1 2 3 4
}

# still_picture FILE: pictures of the window until two in a row are alike, the last in FILE.
still_picture() {
  local differing tries=0
  picture "$1"
  while :; do
    sleep 0.3
    picture still.png
    differing_pixels differing "$1" still.png
    [ "$differing" = 0 ] && return 0
    mv still.png "$1"
    tries=$((tries + 1))
    [ "$tries" -ge 30 ] && fail "the picture never stood still"
  done
}

# xrefresh lays a window of this colour over the screen and takes it away again: the game's
# window keeps the colour, having no background of its own, until the game paints it anew.
cover='#ff01fe'

# expect_fresh WHAT: the game paused, the window shows what a fresh paint of all of it shows.
# The fresh picture is waited for until it equals the kept one: before the game has painted
# it holds the cover's colour, which the game never shows.
expect_fresh() {
  local differing covered where tries=0
  prompt_open && cancel_prompt
  xdotool key p
  still_picture kept.png
  prompt_open && fail "$1: a lost life's prompt came up while the game paused"
  xrefresh -solid "$cover"
  while :; do
    sleep 0.2
    picture fresh.png
    differing_pixels differing kept.png fresh.png
    [ "$differing" = 0 ] && break
    tries=$((tries + 1))
    if [ "$tries" -ge 50 ]; then
      measure_number covered convert fresh.png -fill black +opaque "$cover" -fill white \
        -opaque "$cover" -format "%[fx:int(mean*w*h+0.5)]\n" info:
      [ "$covered" = 0 ] || fail "$1: $covered pixels of the window were never painted anew"
      where=$(convert kept.png fresh.png -compose difference -composite -format "%@" info:) ||
        where="(not known)"
      fail "$1: $differing pixels differ from a fresh paint, within $where"
    fi
  done
  echo "$1: as a fresh paint"
  xdotool key p
}

start_game "$carrots"
locate_window
echo "display scale $scale, screen $first_screen: client ${client_w}x$client_h"
xdotool windowactivate --sync "$game_window" 2>/dev/null || true
xdotool key Return  # START
keeps_running "after START"
expect_fresh "at the window's own size"

# Resized larger and smaller than the picture, in device pixels, the frame's corner at the
# screen's so that the larger size fits at 200 %.
xdotool windowmove "$game_window" 0 0
for size in "$((1280 * scale)) $((900 * scale))" "$((1000 * scale)) $((600 * scale))"; do
  read -r w h <<<"$size"
  xdotool windowsize "$game_window" "$w" "$h"
  wait_for_client "$w" "$h" "the resize"
  keeps_running "resized to ${w}x$h"
  expect_fresh "resized to ${w}x$h"
done

xdotool key F11
wait_for_client "$screen_w" "$screen_h" "F11"
keeps_running "after F11"
expect_fresh "in full screen on $first_screen"
for size in 1920x1080 1366x768 "$first_screen"; do
  set_screen "$size"
  wait_for_client "${size%x*}" "${size#*x}" "full screen on a screen changed to $size"
  keeps_running "full screen on a screen changed to $size"
  expect_fresh "full screen on a screen changed to $size"
done
xdotool key F11
wait_for_client "$((1000 * scale))" "$((600 * scale))" "the second F11"
keeps_running "back from full screen"
expect_fresh "back from full screen"
stop_game

# Opened on a small screen, the window is drawn smaller to fit; it stays so as the screen
# changes.
set_screen 1280x720
start_game "$carrots"
locate_window
echo "screen 1280x720: client ${client_w}x$client_h"
[ "$client_h" -lt 720 ] || fail "not drawn smaller on a 1280 x 720 screen"
fitted="$client_w $client_h"
xdotool windowactivate --sync "$game_window" 2>/dev/null || true
xdotool key Return
keeps_running "after START, fitted"
expect_fresh "fitted to 1280x720"
for size in 1600x900 1366x768 1920x1080; do
  set_screen "$size"
  measure screen xdotool getdisplaygeometry
  [ "$screen" = "${size%x*} ${size#*x}" ] || fail "the screen is $screen, not $size"
  read -r _ _ cw ch <<<"$(window_geometry "$game_window")"
  [ "$cw $ch" = "$fitted" ] || fail "the fitted window became ${cw}x$ch on a $size screen"
  keeps_running "fitted, the screen changed to $size"
  expect_fresh "fitted, the screen changed to $size"
done
echo "PASS"
