#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game under a window manager (openbox) on a screen of the size with-xvfb was given.
# Where the screen holds it, the outer window, frame and title bar included, is 1209 x 763
# with the frame's corner at (53, 139), and its client area shows pixel for pixel what the
# window shows without a window manager. Where the screen does not, the whole outer window is
# on the screen. Everywhere START starts the game and the pause symbol pauses it, clicked
# where they are drawn; where the window is drawn smaller, clicks also reach a cannon, the
# text box and a tick box.
set -euo pipefail
carrots=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

enter_empty_folder
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
holds_window=0
[ "$screen_w" -ge $((53 + 1209)) ] && [ "$screen_h" -ge $((139 + 763)) ] && holds_window=1

if [ "$holds_window" = 1 ]; then
  start_game "$carrots"
  wait_for_pixel bare.png 217 511 'r > 180 && g < 140 && b < 80' "the title carrot, no frame"
  stop_game
fi

start_window_manager
start_game "$carrots"
locate_window
echo "screen ${screen_w}x$screen_h: outer ${outer_w}x$outer_h at ($outer_x, $outer_y)," \
  "client drawn ${drawn_w}x$drawn_h of ${game_w}x$game_h at ($client_x, $client_y)"
[ "$frame_top" -gt 0 ] || fail "openbox gave the window no title bar"
[ "$outer_x" -ge 0 ] && [ "$outer_y" -ge 0 ] && [ $((outer_x + outer_w)) -le "$screen_w" ] &&
  [ $((outer_y + outer_h)) -le "$screen_h" ] || fail "the outer window is not wholly on the screen"
if [ "$screen_w" -ge 1209 ] && [ "$screen_h" -ge 763 ]; then
  [ "$outer_w" = 1209 ] && [ "$outer_h" = 763 ] || fail "outer size ${outer_w}x$outer_h"
  [ "$drawn_w" = "$game_w" ] && [ "$drawn_h" = "$game_h" ] || fail "drawn smaller on a screen that holds it"
else
  [ "$outer_w" = "$screen_w" ] || [ "$outer_h" = "$screen_h" ] ||
    fail "drawn smaller than the screen needs: ${outer_w}x$outer_h"
fi
if [ "$holds_window" = 1 ]; then
  [ "$outer_x" = 53 ] && [ "$outer_y" = 139 ] || fail "the frame's corner is at ($outer_x, $outer_y)"
fi

wait_for_pixel menu.png 217 511 'r > 180 && g < 140 && b < 80' "the title carrot"
if [ "$holds_window" = 1 ]; then
  convert bare.png -crop "${game_w}x$game_h+53+139" +repage bare-client.png
  convert menu.png -crop "${drawn_w}x$drawn_h+$client_x+$client_y" +repage framed-client.png
  differing=$(compare -metric AE bare-client.png framed-client.png null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "$differing pixels differ from the window without a frame"
fi

click_client 560 140 # START
wait_for_pixel play.png 30 640 'r < 60 && g < 60 && b < 60' "the pause sign"
# The first bunnies come at tick 100.
sleep 1.5
screenshot running1.png
sleep 0.5
screenshot running2.png
[ "$(compare -metric AE running1.png running2.png null: 2>&1 || true)" != 0 ] ||
  fail "nothing moves in a running game"

drawn_smaller=0
[ "$drawn_w" -lt "$game_w" ] && drawn_smaller=1
if [ "$drawn_smaller" = 1 ]; then
  # The defender stands in front of cannon 3 and jumps to the cannon that fires.
  expect_pixel running2.png 59 413 'r > 180 && g < 150 && b < 80' "the defender at cannon 3"
  expect_pixel running2.png 59 149 '!(r > 180 && g < 150 && b < 80)' "no defender at cannon 1"
  click_client 170 100 # cannon 1
  wait_for_pixel fired.png 59 149 'r > 180 && g < 150 && b < 80' "the defender at cannon 1"
fi

click_client 48 648 # the pause symbol
sleep 0.3
screenshot paused1.png
sleep 1
screenshot paused2.png
[ "$(compare -metric AE paused1.png paused2.png null: 2>&1 || true)" = 0 ] ||
  fail "the game goes on after the pause symbol"

if [ "$drawn_smaller" = 1 ]; then
  stop_game
  start_game "$carrots"
  locate_window
  wait_for_pixel menu.png 217 511 'r > 180 && g < 140 && b < 80' "the title carrot again"
  click_client 590 255 # HIGHSCORES
  wait_for_pixel board.png 500 300 'b > 240 && r < 220' "the text box"
  ink() { # ink FILE X Y W H: dark pixels in a client-area rectangle
    convert "$1" -crop "$(($(screen_x $(($2 + $4))) - $(screen_x "$2")))x$(($(screen_y $(($3 + $5))) - $(screen_y "$3")))+$(screen_x "$2")+$(screen_y "$3")" \
      +repage -threshold 40% -negate -format "%[fx:int(mean*w*h+0.5)]\n" info:
  }
  [ "$(ink board.png 436 244 150 24)" -lt 5 ] || fail "the text box is not empty"
  click_client 500 300
  xdotool type --delay 50 "Tom"
  sleep 0.5
  screenshot typed.png
  [ "$(ink typed.png 436 244 150 24)" -gt 20 ] || fail "typing into the text box shows nothing"
  click_client 520 465 # clear scores
  wait_for_window carrots 10 || fail "no question before clearing"
  xdotool key Return
  wait_for_pixel boxes.png 360 312 'b > 240 && r < 220' "the tick boxes"
  unticked=$(ink boxes.png 352 300 24 24)
  click_client 370 312 # YES
  sleep 0.5
  screenshot ticked.png
  [ "$(ink ticked.png 352 300 24 24)" -gt $((unticked + 10)) ] || fail "the tick box took no tick"
fi
echo "PASS"
