#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game started in an empty folder shows the main menu; START switches to the play
# screen; EXIT ends the program with exit code 0 and leaves the folder empty.
set -euo pipefail
carrots=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

enter_empty_folder

start_game "$carrots"
wait_for_pixel menu.png 217 511 'r > 180 && g < 140 && b < 80' "the title carrot"
expect_pixel menu.png 700 20 'b > r + 40' "the sky at the top"

click_client 560 140  # START
wait_for_pixel play.png 30 640 'r < 60 && g < 60 && b < 60' "the pause sign"
expect_pixel play.png 217 511 'b > r' "the sky where the title carrot stood"

# EXIT is on the main menu only; a fresh start shows it again.
kill "$game_pid"; wait "$game_pid" || true
rm -f menu.png play.png
start_game "$carrots"
click_client 570 375  # EXIT
status=0
wait_for_exit 10 || status=$?
[ "$status" = 0 ] || fail "EXIT ended the game with status $status"
[ -z "$(ls -A)" ] || fail "the game left files behind: $(ls -A)"
echo "PASS"
