#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# full_screen_switch_test.sh GAME WINDOW_MANAGER: on a 1920 x 1080 screen, the window manager's own
# full screen (asked for by wmctrl, as a desktop's shortcut does) and F11 show the game at
# 1.46 times its size, centred on black; START and the cannons work by clicks at their
# scaled places; a second F11 gives the window back its size and place, and the game runs
# on through both switches until a lost life asks for a name and writes a record with kills.
set -euo pipefail
carrots=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

enter_empty_folder
start_window_manager "$2"
on_exit() { kill "$wm_pid" 2>/dev/null || true; }

start_game "$carrots"
locate_window
window_before="$client_x $client_y $client_w $client_h"
echo "window: $window_before"

# wait_for_geometry "X Y W H" WHAT: until the client area is there.
wait_for_geometry() {
  local tries=0
  until [ "$(window_geometry "$game_window")" = "$1" ]; do
    tries=$((tries + 1))
    [ "$tries" -ge 50 ] && fail "$2 left the window at $(window_geometry "$game_window"), not $1"
    sleep 0.2
  done
}
# The picture, 1208 x 740 game pixels, is drawn 1763 x 1080 at x 78.
in_full_screen() { client_x=78 client_y=0 drawn_w=1763 game_w=1208 drawn_h=1080 game_h=740; }

wmctrl -i -r "$game_window" -b add,fullscreen
wait_for_geometry "0 0 1920 1080" "the window manager's full screen"
in_full_screen
wait_for_pixel wm-full.png 217 511 'r > 180 && g < 140 && b < 80' "the title carrot in the window manager's full screen"
wmctrl -i -r "$game_window" -b remove,fullscreen
wait_for_geometry "$window_before" "leaving the window manager's full screen"

xdotool windowactivate --sync "$game_window" 2>/dev/null || true
xdotool key F11
wait_for_geometry "0 0 1920 1080" "F11"
wait_for_pixel full.png 217 511 'r > 180 && g < 140 && b < 80' "the title carrot at its scaled place"
expect_pixel full.png 700 20 'b > r + 40' "the sky at the top"
for at in "20 540" "1900 540" "0 0" "1919 1079"; do
  read -r x y <<<"$at"
  measure rgb convert full.png -format "%[fx:int(255*p{$x,$y}.r)] %[fx:int(255*p{$x,$y}.g)] %[fx:int(255*p{$x,$y}.b)]\n" info:
  [ "$rgb" = "0 0 0" ] || fail "the border at ($x, $y) is $rgb, not black"
done
# The picture reaches the border on both sides.
expect_pixel full.png 1 20 'b > r + 40' "the sky at the picture's left edge"
expect_pixel full.png 1206 20 'b > r + 40' "the sky at the picture's right edge"

# A click on the border beside START does nothing.
xdotool mousemove 30 "$(screen_y 145)" click 1
sleep 0.5
screenshot border-click.png
expect_pixel border-click.png 217 511 'r > 180 && g < 140 && b < 80' "the menu after a click on the border"

click_client 586 145  # START
wait_for_pixel play.png 30 640 'r < 60 && g < 60 && b < 60' "the pause sign after START"
# Lanes 1 and 4 send their first bunnies at tick 100; their cannons fire once one is there.
sleep 1
for _ in $(seq 4); do
  click_client 172 120
  click_client 168 552
  sleep 0.2
done

xdotool key F11
wait_for_geometry "$window_before" "the second F11"
# Still running, before the first lost life's prompt stops it: the picture moves on.
prompt_open &&
  fail "a life was lost before the window came back: the machine is too slow for this test"
screenshot running-1.png
sleep 0.5
screenshot running-2.png
differing_pixels moved running-1.png running-2.png
[ "$moved" != 0 ] || fail "the game stood still after the switches"
locate_window
[ "$outer_w $outer_h" = "1209 763" ] || fail "the window with its frame is $outer_w x $outer_h"

wait_for_window Highscore 60 || fail "no name prompt"
xdotool type --delay 50 "Full"
xdotool key Return
wait_for_pixel menu-again.png 217 511 'r > 180 && g < 140 && b < 80' "the main menu after the prompt"
record=$(sed -n 3p file1.txt | tr -d '\r')
echo "record: $record"
[[ "$record" == Full* ]] || fail "record: $record"
[ "${record##* }" -ge 1 ] || fail "the clicks at the scaled cannons killed no bunny"
echo "PASS"
