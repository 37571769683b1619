#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A game in which nobody fires: the first bunny reaches the carrots, the name prompt asks
# for a name, and the name typed with Enter lands in the score file, after which the main
# menu offers REPLAY.
set -euo pipefail
carrots=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

enter_empty_folder

start_game "$carrots"
wait_for_pixel menu.png 217 511 'r > 180 && g < 140 && b < 80' "the title carrot"
count_orange start_width_orange menu.png 645 112 40 67
[ "$start_width_orange" -eq 0 ] || fail "START reaches further right than expected"

click_client 560 140  # START
# The first bunnies come at tick 100 and need 507 steps to reach the carrots.
wait_for_window Highscore 60 || fail "no name prompt"
tries=0
until screenshot prompt.png; count_orange headline prompt.png 376 48 700 300; [ "$headline" -gt 500 ]; do
  tries=$((tries + 1))
  [ "$tries" -ge 50 ] && fail "no result headline"
  sleep 0.2
done
xdotool type --delay 50 "Tom"
xdotool key Return
# The main menu comes back only after the record has been written.
wait_for_pixel menu-again.png 217 511 'r > 180 && g < 140 && b < 80' "the title carrot is back"
[ -f file1.txt ] || fail "no score file"
heading1="   Name                       Time                            Kills"
heading2="   $(printf -- '-%.0s' $(seq 75))"
record_pattern="^Tom {25}[0-9]+ {31}0\$"
[ "$(sed -n 1p file1.txt | tr -d '\r')" = "$heading1" ] || fail "heading line 1"
[ "$(sed -n 2p file1.txt | tr -d '\r')" = "$heading2" ] || fail "heading line 2"
sed -n 3p file1.txt | tr -d '\r' | grep -E -q "$record_pattern" || fail "record: $(sed -n 3p file1.txt)"
[ "$(wc -l < file1.txt)" -eq 3 ] || fail "expected exactly one record"
[ "$(tail -c 2 file1.txt | od -An -c | tr -d ' ')" = '\r\n' ] || fail "lines end with CR LF"

count_orange replay menu-again.png 645 112 40 67
[ "$replay" -gt 20 ] || fail "START did not become REPLAY"

click_client 570 375  # EXIT
status=0
wait_for_exit 10 || status=$?
[ "$status" = 0 ] || fail "EXIT ended the game with status $status"
echo "PASS"
