#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# window_manager_test.sh CARROTS [WINDOW_MANAGER]: the game under a window manager (openbox
# unless named: xfwm4, kwin_x11, mutter) on a screen of the size with-xvfb was given.
# Where the screen holds it, the outer window, frame and title bar included, is 1209 x 763
# with the frame's corner at (53, 139), and its client area shows pixel for pixel what the
# window shows without a window manager. Where the screen does not, the whole outer window is
# on the screen. A window manager may also maximise the window (KWin and mutter do on a
# screen of 1366 x 768); then the picture stays at the top left at its scale. Everywhere
# START, a cannon, the pause and the play symbol work, clicked where they are drawn; after
# START every client pixel right of or below the background picture shows the window colour,
# and rows the window manager gave beyond the designed client area are painted anew. Where
# the window is drawn smaller, clicks also reach the text box and a tick box. The game writes
# nothing to its standard error but what Qt says about the environment.
set -euo pipefail
carrots=$(realpath "$1")
window_manager=${2:-openbox}
source "$(dirname "$0")/lib.sh"

enter_empty_folder
measure screen xdotool getdisplaygeometry
read -r screen_w screen_h <<<"$screen"
holds_window=0
[ "$screen_w" -ge $((53 + 1209)) ] && [ "$screen_h" -ge $((139 + 763)) ] && holds_window=1

if [ "$holds_window" = 1 ]; then
  start_game "$carrots"
  wait_for_pixel bare.png 217 511 'r > 180 && g < 140 && b < 80' "the title carrot, no frame"
  stop_game
fi

start_window_manager "$window_manager"
start_game "$carrots"
locate_window
echo "$window_manager, screen ${screen_w}x$screen_h: outer ${outer_w}x$outer_h at" \
  "($outer_x, $outer_y), client ${client_w}x$client_h at ($client_x, $client_y)," \
  "$([ "$maximised" = 1 ] && echo "maximised by the window manager" || echo "asked ${game_w}x$game_h")"
[ "$frame_top" -gt 0 ] || fail "$window_manager gave the window no title bar"
[ "$outer_x" -ge 0 ] && [ "$outer_y" -ge 0 ] && [ $((outer_x + outer_w)) -le "$screen_w" ] &&
  [ $((outer_y + outer_h)) -le "$screen_h" ] || fail "the outer window is not wholly on the screen"
if [ "$maximised" = 0 ]; then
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
fi

# From here on the pictures are of the game's window alone, as the game painted it: a
# compositing window manager's picture of the screen may lag behind it.
window_pictures() {
  screenshot() { import -window "$game_window" "$1"; }
  click_client() { xdotool mousemove --window "$game_window" "$(screen_x "$1")" "$(screen_y "$2")" click 1; }
  client_x=0 client_y=0
}
window_pictures
screenshot menu.png
[ "$maximised" = 1 ] && measure_drawn_scale menu.png
wait_for_pixel menu.png 217 511 'r > 180 && g < 140 && b < 80' "the title carrot"
if [ "$holds_window" = 1 ] && [ "$maximised" = 0 ]; then
  convert bare.png -crop "${game_w}x$game_h+53+139" +repage bare-client.png
  differing_pixels differing bare-client.png menu.png
  [ "$differing" = 0 ] || fail "$differing pixels differ from the window without a frame"
fi

drawn_smaller=0
[ $((drawn_w * 1000 / game_w)) -lt 1000 ] && drawn_smaller=1

# Right of the background picture (1208 pixels wide) and below it (740 rows from the client's
# top), the client shows the window colour and nothing else.
outside_picture() { # outside_picture VAR FILE: sets VAR to the colours found there, one a line
  local right=$(($(screen_x 1208) - client_x)) below=$(($(screen_y 740) - client_y))
  local beside="" under=""
  if [ "$right" -lt "$client_w" ]; then
    measure beside convert "$2" -crop "$((client_w - right))x$client_h+$((client_x + right))+$client_y" \
      +repage -unique-colors -depth 8 txt:-
  fi
  if [ "$below" -lt "$client_h" ]; then
    measure under convert "$2" -crop "${client_w}x$((client_h - below))+$client_x+$((client_y + below))" \
      +repage -unique-colors -depth 8 txt:-
  fi
  printf -v "$1" '%s' "$(for colours in "$beside" "$under"; do
    [ -n "$colours" ] && awk 'NR > 1 {print $3}' <<<"$colours"
  done | sort -u)"
}
outside_picture menu_outside menu.png
[ "$(wc -l <<<"$menu_outside")" -le 1 ] || fail "more than one colour outside the picture in the menu"

click_client 560 140 # START
wait_for_pixel play.png 30 640 'r < 60 && g < 60 && b < 60' "the pause sign"

# Rows the window manager gave beyond the designed client area may hold the title carrot's
# brown shoes in the menu (its rectangle reaches row 737): START must paint them away too.
extra_top=$(($(screen_y $((763 - frame_top - frame_bottom))) - client_y))
extra_bottom=$((client_h < $(screen_y 737) - client_y ? client_h : $(screen_y 737) - client_y))
if [ "$extra_top" -lt "$extra_bottom" ]; then
  extra=$(($(screen_x 369) - client_x))x$((extra_bottom - extra_top))+$client_x+$((client_y + extra_top))
  brown() { # brown VAR FILE
    measure_number "$1" convert "$2" -crop "$extra" +repage -fx 'r > g && g > b' -format "%[fx:int(mean*w*h+0.5)]\n" info:
  }
  brown shoes_in_menu menu.png
  brown shoes_in_play play.png
  echo "rows below the designed client area ($extra): $shoes_in_menu brown pixels in the menu, $shoes_in_play in play"
  [ "$shoes_in_menu" -lt 50 ] || [ "$shoes_in_play" -lt $((shoes_in_menu / 10)) ] ||
    fail "the title carrot's shoes stay below the designed client area after START"
fi

if [ "$drawn_smaller" = 1 ]; then
  # The defender stands in front of cannon 3 and jumps to the cannon that fires.
  expect_pixel play.png 59 413 'r > 180 && g < 150 && b < 80' "the defender at cannon 3"
  expect_pixel play.png 59 149 '!(r > 180 && g < 150 && b < 80)' "no defender at cannon 1"
fi

# A kill: cannon 1 fires once the first bunny walks in its lane (from tick 100), and the
# kills counter changes.
count_orange counter_before play.png 784 592 275 135
tries=0
while :; do
  click_client 170 100 # cannon 1
  sleep 0.4
  screenshot kill.png
  count_orange counter kill.png 784 592 275 135
  [ "$counter" != "$counter_before" ] && break
  tries=$((tries + 1))
  [ "$tries" -ge 40 ] && fail "no kill in lane 1"
done
differing_pixels differing play.png kill.png
[ "$differing" != 0 ] || fail "nothing moves in a running game"
if [ "$drawn_smaller" = 1 ]; then
  expect_pixel kill.png 59 149 'r > 180 && g < 150 && b < 80' "the defender at cannon 1"
fi
outside_picture kill_outside kill.png
echo "outside the picture, in the menu: ${menu_outside:-no pixel}; in play: ${kill_outside:-no pixel}"
[ "$kill_outside" = "$menu_outside" ] || fail "outside the picture in play: $kill_outside"

click_client 48 648 # the pause symbol
sleep 0.5
screenshot paused1.png
sleep 1
screenshot paused2.png
differing_pixels differing paused1.png paused2.png
[ "$differing" = 0 ] || fail "the game goes on after the pause symbol"
outside_picture paused_outside paused2.png
[ "$paused_outside" = "$menu_outside" ] || fail "outside the picture when paused"

click_client 130 650 # the play symbol
sleep 0.5
screenshot playing.png
differing_pixels differing paused2.png playing.png
[ "$differing" != 0 ] || fail "the game stands still after the play symbol"

if [ "$drawn_smaller" = 1 ]; then
  stop_game
  start_game "$carrots"
  locate_window
  window_pictures
  screenshot menu.png
  [ "$maximised" = 1 ] && measure_drawn_scale menu.png
  wait_for_pixel menu.png 217 511 'r > 180 && g < 140 && b < 80' "the title carrot again"
  click_client 590 255 # HIGHSCORES
  wait_for_pixel board.png 500 300 'b > 240 && r < 220' "the text box"
  ink() { # ink VAR FILE X Y W H: dark pixels in a client-area rectangle
    measure_number "$1" convert "$2" -crop "$(($(screen_x $(($3 + $5))) - $(screen_x "$3")))x$(($(screen_y $(($4 + $6))) - $(screen_y "$4")))+$(screen_x "$3")+$(screen_y "$4")" \
      +repage -threshold 40% -negate -format "%[fx:int(mean*w*h+0.5)]\n" info:
  }
  ink text board.png 436 244 150 24
  [ "$text" -lt 5 ] || fail "the text box is not empty"
  click_client 500 300
  xdotool type --delay 50 "Tom"
  sleep 0.5
  screenshot typed.png
  ink text typed.png 436 244 150 24
  [ "$text" -gt 20 ] || fail "typing into the text box shows nothing"
  click_client 520 465 # clear scores
  wait_for_window carrots 10 || fail "no question before clearing"
  xdotool key Return
  wait_for_pixel boxes.png 360 312 'b > 240 && r < 220' "the tick boxes"
  ink unticked boxes.png 352 300 24 24
  click_client 370 312 # YES
  sleep 0.5
  screenshot ticked.png
  ink ticked ticked.png 352 300 24 24
  [ "$ticked" -gt $((unticked + 10)) ] || fail "the tick box took no tick"
fi
stop_game
expect_only_game_stderr
echo "PASS"
