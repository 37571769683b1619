#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# memory_after_switches_test.sh GAME: under openbox on a 1920 x 1080 screen, the game's resident
# memory comes back to within 10 MB of what it was after 20 F11 switches at the main menu,
# after 20 during a game (the cannons firing, a lost life's prompt cancelled), and after 10
# changes of the screen's size (xrandr) in full screen, each picture set made for a scale
# being let go again when the window leaves it.
set -euo pipefail
carrots=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
command -v xrandr >/dev/null || fail "xrandr is not installed (tools/install-deps)"

enter_empty_folder
start_window_manager openbox
on_exit() { kill "$wm_pid" 2>/dev/null || true; }

start_game "$carrots"
locate_window
window="$client_x $client_y $client_w $client_h"
full="0 0 1920 1080"
xdotool windowactivate --sync "$game_window" 2>/dev/null || true

# resident_mb VAR: the game's resident memory in MB.
resident_mb() {
  measure_number "$1" awk '/^Rss:/ {print int($2 / 1024)}' "/proc/$game_pid/smaps_rollup"
}

# expect_given_back BEFORE WHAT: the game holds at most 10 MB more than BEFORE.
expect_given_back() {
  local after
  sleep 1
  resident_mb after
  echo "$2: $1 -> $after MB"
  [ "$after" -le $(($1 + 10)) ] || fail "$2: the game's memory grew from $1 to $after MB"
}


# switch_to "X Y W H": F11, until the window's client area is there.
switch_to() {
  local tries=0
  prompt_open && cancel_prompt
  xdotool key F11
  until [ "$(window_geometry "$game_window")" = "$1" ]; do
    tries=$((tries + 1))
    [ "$tries" -ge 100 ] && fail "F11 left the window at $(window_geometry "$game_window"), not $1"
    if prompt_open; then
      cancel_prompt
      [ "$(window_geometry "$game_window")" = "$1" ] || xdotool key F11
    fi
    sleep 0.1
  done
}

fire() { xdotool key 1 2 3 4; }

wait_for_pixel menu.png 217 511 'r > 180 && g < 140 && b < 80' "the title carrot"
resident_mb at_menu
for _ in $(seq 10); do
  switch_to "$full"
  # The title carrot at its scaled place: the menu was drawn at full screen's scale.
  read -r cx cy dw gw dh gh <<<"$client_x $client_y $drawn_w $game_w $drawn_h $game_h"
  client_x=78 client_y=0 drawn_w=1763 game_w=1208 drawn_h=1080 game_h=740
  wait_for_pixel full.png 217 511 'r > 180 && g < 140 && b < 80' "the title carrot in full screen"
  read -r client_x client_y drawn_w game_w drawn_h game_h <<<"$cx $cy $dw $gw $dh $gh"
  switch_to "$window"
done
expect_given_back "$at_menu" "20 switches at the menu"

click_client 586 145  # START
wait_for_pixel play.png 30 640 'r < 60 && g < 60 && b < 60' "the pause sign after START"
resident_mb in_game
for _ in $(seq 10); do
  switch_to "$full"
  fire
  sleep 0.3
  switch_to "$window"
  fire
  sleep 0.3
done
expect_given_back "$in_game" "20 switches during a game"

sizes=(1280x720 1366x768 1600x900 1920x1080)
add_screen_modes "${sizes[@]::3}"  # the fourth is the size the screen starts with
prompt_open && cancel_prompt
resident_mb before_changes
switch_to "$full"
for i in $(seq 10); do
  size=${sizes[$(((i + 1) % 4))]}
  set_screen "$size"
  tries=0
  until [ "$(window_geometry "$game_window")" = "0 0 ${size%x*} ${size#*x}" ]; do
    tries=$((tries + 1))
    [ "$tries" -ge 100 ] && fail "full screen is $(window_geometry "$game_window") on a $size screen"
    sleep 0.1
  done
  sleep 0.5
done
[ "$size" = 1920x1080 ] || fail "the screen's changes ended at $size"
switch_to "$window"
expect_given_back "$before_changes" "10 changes of the screen's size in full screen"
echo "PASS"
