#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A game played with the keyboard alone, under a window manager (openbox): Enter starts, the
# digit keys fire and kill, Space pauses and resumes, minimising the window pauses the game
# until Space, the name prompt of a lost life takes the name and its Enter, H shows the score
# board and Escape leaves it; the window manager's Alt+F4 ends the game.
set -euo pipefail
carrots=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

enter_empty_folder
start_window_manager
start_game "$carrots"
locate_window
id=$(xdotool search --onlyvisible --name '^Form1$' | head -1)
xdotool windowactivate --sync "$id"
wait_for_pixel menu.png 217 511 'r > 180 && g < 140 && b < 80' "the title carrot"

# still_for FILE: two screenshots a second apart are the same.
still_for() {
  local differing
  sleep 0.3
  screenshot "$1-1.png"
  sleep 1
  screenshot "$1-2.png"
  differing_pixels differing "$1-1.png" "$1-2.png"
  [ "$differing" = 0 ]
}

xdotool key Return
wait_for_pixel play.png 30 640 'r < 60 && g < 60 && b < 60' "the pause sign after Enter"
# Lanes 1 and 4 send their first bunnies at tick 100; their cannons fire once one is there.
# Lanes 2 and 3 are never fired at: their first bunnies reach the carrots at about tick 660.
sleep 1
for _ in $(seq 6); do
  xdotool key 1 4
  sleep 0.25
done

xdotool windowminimize --sync "$id"
sleep 1
xdotool windowactivate --sync "$id"
wait_for_pixel shown-again.png 30 640 'r < 60 && g < 60 && b < 60' "the window shown again"
still_for restored || fail "the game went on while minimised"
xdotool key space
! still_for playing || fail "Space did not resume the game after minimising"
xdotool key space
still_for paused || fail "the game goes on after Space"
xdotool key space
! still_for resumed || fail "the game stands still after the second Space"

wait_for_window Highscore 60 || fail "no name prompt"
xdotool type --delay 50 "Keys"
xdotool key Return
wait_for_pixel menu-again.png 217 511 'r > 180 && g < 140 && b < 80' "the main menu after the prompt"
[ -f file1.txt ] || fail "no score file"
record=$(sed -n 3p file1.txt | tr -d '\r')
kills=${record##* }
echo "record: $record"
[[ "$record" == Keys* ]] || fail "record: $record"
[ "$kills" -ge 1 ] || fail "the digit keys killed no bunny"
# The prompt's Enter stays with the prompt: REPLAY waits on the main menu.
sleep 1
screenshot menu-later.png
count_orange replay menu-later.png 504 112 100 67
[ "$replay" -gt 100 ] ||
  fail "the Enter that closed the prompt started a game"

# wait_for_replay TEST FILE DESCRIPTION: takes screenshots into FILE until the count of
# REPLAY's orange pixels passes TEST (an arithmetic expression over n), for up to 10 s.
wait_for_replay() {
  local n tries=0
  while :; do
    screenshot "$2"
    count_orange n "$2" 504 112 100 67
    (( $1 )) && return 0
    tries=$((tries + 1))
    [ "$tries" -ge 50 ] && fail "$3: $n orange pixels"
    sleep 0.2
  done
}
xdotool key h
wait_for_replay 'n == 0' board.png "REPLAY stays after H"
expect_pixel board.png 500 300 'r == 203 && g == 228 && b == 254' "no score board after H"
xdotool key Escape
wait_for_replay 'n > 100' back.png "no REPLAY after Escape"
expect_pixel back.png 500 300 '!(r == 203 && g == 228 && b == 254)' "the board stays after Escape"

xdotool key alt+F4
status=0
wait_for_exit 10 || status=$?
[ "$status" = 0 ] || fail "closing the window ended the game with status $status"
echo "PASS"
