# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for the end-to-end tests: the real program under Xvfb, driven by xdotool.
# The window opens at screen (53, 139); without a window manager it has no frame, so a
# client-area point (x, y) lies at screen (53 + x, 139 + y). Under a window manager,
# locate_window finds where the client area is and at what size it is drawn.

fail() { echo "FAIL: $*" >&2; exit 1; }

client_x=53 client_y=139
# The client area is drawn at drawn_w / game_w of its size across, drawn_h / game_h down.
drawn_w=1 game_w=1 drawn_h=1 game_h=1

# screen_x X, screen_y Y: the screen column of a client-area column, the row of a row.
screen_x() { echo $((client_x + ($1 * drawn_w + game_w / 2) / game_w)); }
screen_y() { echo $((client_y + ($1 * drawn_h + game_h / 2) / game_h)); }

# enter_empty_folder: moves into a fresh empty folder, removed again at the end together
# with any game still running, so that a test sees exactly the files the game made.
enter_empty_folder() {
  work=$(mktemp -d)
  trap 'if [ -n "${game_pid:-}" ]; then kill "$game_pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
  cd "$work"
}

# start_game BINARY: starts the game in the current folder and waits for its window.
# xdotool gives up when a window it looks at vanishes meanwhile, as windows do while a program
# starts, so it is asked again.
start_game() {
  "$1" &
  game_pid=$!
  local tries=0
  until xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -ge 300 ] && fail "no game window"
    sleep 0.1
  done
  sleep 0.5
}

# stop_game: ends the game and waits until its window has gone from the screen.
stop_game() {
  kill "$game_pid"
  wait "$game_pid" || true
  local tries=0
  while xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -ge 100 ] && fail "the game's window stays after the game has ended"
    sleep 0.1
  done
}

# click_client X Y: a left click at a client-area point.
click_client() {
  xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")" click 1
}

# screenshot FILE
screenshot() { import -window root "$1"; }

# pixel FILE X Y: prints "r g b" of a client-area point.
pixel() {
  local x y
  x=$(screen_x "$2")
  y=$(screen_y "$3")
  convert "$1" -format "%[fx:int(255*p{$x,$y}.r)] %[fx:int(255*p{$x,$y}.g)] %[fx:int(255*p{$x,$y}.b)]\n" info:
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
  local x y
  x=$(screen_x "$2")
  y=$(screen_y "$3")
  convert "$1" -crop "$(($(screen_x $(($2 + $4))) - x))x$(($(screen_y $(($3 + $5))) - y))+$x+$y" +repage -fuzz 12% \
    -fill black +opaque "rgb(238,90,2)" -fill white -opaque "rgb(238,90,2)" \
    -format "%[fx:int(mean*w*h+0.5)]\n" info:
}

# wait_for_window NAME SECONDS: waits until a window of that exact title is shown.
wait_for_window() {
  timeout "$2" xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null
}

# start_window_manager: starts openbox on the display and waits until it manages it.
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  local tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    [ "$tries" -ge 100 ] && fail "openbox did not start"
    sleep 0.1
  done
}

# window_geometry ID: prints the client area's "x y width height" on the screen.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# locate_window: once the window manager has framed the game's window and it stands still,
# sets client_x, client_y, drawn_w, drawn_h, game_w, game_h and the frame's sides frame_left,
# frame_right, frame_top, frame_bottom; outer_x, outer_y, outer_w, outer_h are the frame's.
locate_window() {
  local id extents before after tries=0
  id=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -1)
  [ -n "$id" ] || fail "no game window"
  while :; do
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
    before=$(window_geometry "$id")
    sleep 0.3
    after=$(window_geometry "$id")
    [ -n "$extents" ] && [ "$before" = "$after" ] && break
    tries=$((tries + 1))
    [ "$tries" -ge 30 ] && fail "the window was not framed, or never stood still"
  done
  IFS=', ' read -r frame_left frame_right frame_top frame_bottom <<<"$extents"
  read -r client_x client_y drawn_w drawn_h <<<"$after"
  game_w=$((1209 - frame_left - frame_right))
  game_h=$((763 - frame_top - frame_bottom))
  outer_x=$((client_x - frame_left))
  outer_y=$((client_y - frame_top))
  outer_w=$((drawn_w + frame_left + frame_right))
  outer_h=$((drawn_h + frame_top + frame_bottom))
}
