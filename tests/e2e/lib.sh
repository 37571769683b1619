# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for the end-to-end tests: the real program under Xvfb, driven by xdotool.
# The window opens at screen (53, 139); without a window manager it has no frame, so a
# client-area point (x, y) lies at screen (53 + x, 139 + y).

fail() { echo "FAIL: $*" >&2; exit 1; }

# enter_empty_folder: moves into a fresh empty folder, removed again at the end together
# with any game still running, so that a test sees exactly the files the game made.
enter_empty_folder() {
  work=$(mktemp -d)
  trap 'if [ -n "${game_pid:-}" ]; then kill "$game_pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
  cd "$work"
}

# start_game BINARY: starts the game in the current folder and waits for its window.
start_game() {
  "$1" &
  game_pid=$!
  xdotool search --sync --onlyvisible --name '^Form1$' >/dev/null || fail "no game window"
  sleep 0.5
}

# click_client X Y: a left click at a client-area point.
click_client() {
  xdotool mousemove $((53 + $1)) $((139 + $2)) click 1
}

# screenshot FILE
screenshot() { import -window root "$1"; }

# pixel FILE X Y: prints "r g b" of a client-area point.
pixel() {
  convert "$1" -format "%[fx:int(255*p{$((53 + $2)),$((139 + $3))}.r)] %[fx:int(255*p{$((53 + $2)),$((139 + $3))}.g)] %[fx:int(255*p{$((53 + $2)),$((139 + $3))}.b)]\n" info:
}

# expect_pixel FILE X Y TEST DESCRIPTION: TEST is an arithmetic expression over r, g, b.
expect_pixel() {
  local r g b
  read -r r g b < <(pixel "$1" "$2" "$3")
  (( $4 )) || fail "$5: pixel ($2, $3) is $r $g $b"
}

# wait_for_pixel FILE X Y TEST DESCRIPTION: takes screenshots into FILE until the pixel
# passes TEST, for up to 10 s, so that a slow repaint on a busy machine is no failure.
wait_for_pixel() {
  local r g b tries=0
  while :; do
    screenshot "$1"
    read -r r g b < <(pixel "$1" "$2" "$3")
    (( $4 )) && return 0
    tries=$((tries + 1))
    [ "$tries" -ge 50 ] && fail "$5: pixel ($2, $3) is $r $g $b"
    sleep 0.2
  done
}

# wait_for_exit SECONDS: waits for the game to end; returns its exit status. Call it in
# this shell, not in $(...): a subshell cannot wait for the game, which is not its child.
wait_for_exit() {
  local waited=0
  while kill -0 "$game_pid" 2>/dev/null; do
    sleep 0.1
    waited=$((waited + 1))
    [ "$waited" -gt $(( $1 * 10 )) ] && { kill "$game_pid"; fail "the game did not end"; }
  done
  wait "$game_pid"
}

# count_orange FILE X Y W H: how many pixels of a client-area rectangle are in the labels'
# orange.
count_orange() {
  convert "$1" -crop "$4x$5+$((53 + $2))+$((139 + $3))" +repage -fuzz 12% \
    -fill black +opaque "rgb(238,90,2)" -fill white -opaque "rgb(238,90,2)" \
    -format "%[fx:int(mean*w*h+0.5)]\n" info:
}

# wait_for_window NAME SECONDS: waits until a window of that exact title is shown.
wait_for_window() {
  timeout "$2" xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null
}
