#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# wayland_fit_test.sh CARROTS: natively on Wayland (weston with its panel, on an output of
# 1280 x 720 without a screen of its own), the game's window is drawn small enough for the
# room the compositor gives: its whole picture is on the output, down to the title carrot's
# brown shoes at its bottom.
set -euo pipefail
carrots=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

enter_empty_folder
# --debug lets weston-screenshooter take the output's picture.
start_weston --use-pixman --debug
# output_picture: takes the output's picture and prints its file's name (none when it failed).
output_picture() {
  rm -f wayland-screenshot-*.png
  XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=carrots-test weston-screenshooter >/dev/null 2>&1 || true
  ls wayland-screenshot-*.png 2>/dev/null | head -1
}
# The socket answers before the shell has put up its panel; a window sized meanwhile would be
# given the whole output. The output stays black until the shell draws.
tries=0
while :; do
  shot=$(output_picture)
  if [ -n "$shot" ]; then
    measure_number red convert "$shot" -format '%[fx:int(255*maxima.r)]' info:
    [ "$red" -gt 0 ] && break
  fi
  tries=$((tries + 1))
  [ "$tries" -ge 100 ] && fail "weston's shell did not draw its panel"
  sleep 0.2
done

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=carrots-test \
  "$carrots" 2>>"$game_stderr" &
game_pid=$!
# shoes VAR FILE: the brown pixels of the title carrot's shoes in the output's lower left part.
shoes() {
  measure_number "$1" convert "$2" -crop 420x140+0+580 +repage \
    -fx 'r > g && g > b && r - b > 0.2 && r < 0.6' -format "%[fx:int(mean*w*h+0.5)]\n" info:
}
tries=0 brown=""
while :; do
  sleep 0.5
  shot=$(output_picture)
  if [ -n "$shot" ]; then
    shoes brown "$shot"
    [ "$brown" -gt 1000 ] && break
  fi
  tries=$((tries + 1))
  [ "$tries" -ge 20 ] && fail "the title carrot's shoes are not on the output: ${shot:-no picture}" \
    "${brown:-no} brown pixels"
done
kill -0 "$game_pid" || fail "the game ended"
kill "$game_pid"
wait "$game_pid" || true
expect_only_game_stderr
echo "PASS"
