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
# The game's standard error goes to a file outside that folder, shown at the end. A test
# that starts more defines on_exit to end it.
enter_empty_folder() {
  work=$(mktemp -d)
  game_stderr=$(mktemp)
  trap 'if [ -n "${game_pid:-}" ]; then kill "$game_pid" 2>/dev/null || true; fi
    if declare -F on_exit >/dev/null; then on_exit; fi
    cat "$game_stderr" >&2; rm -rf "$work" "$game_stderr"' EXIT
  cd "$work"
}

# start_game BINARY: starts the game in the current folder and waits for its window.
# xdotool gives up when a window it looks at vanishes meanwhile, as windows do while a program
# starts, so it is asked again.
start_game() {
  "$1" 2>>"$game_stderr" &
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

# measure VAR COMMAND...: runs a tool that measures a picture and keeps its output in VAR.
# The test fails when the tool fails or prints no number, so that a broken tool, a missing
# file or an error message never reads as a picture that changed, or stayed, or held a colour.
# Call it directly, never inside $(...), where a failure would only end the subshell.
measure() {
  local measure_var=$1 measure_out measure_status=0
  shift
  measure_out=$("$@") || measure_status=$?
  [ "$measure_status" = 0 ] || fail "$1 failed with status $measure_status"
  [ -n "$measure_out" ] || fail "$1 printed nothing"
  printf -v "$measure_var" '%s' "$measure_out"
}

# measure_number VAR COMMAND...: as measure, for a tool that prints one whole number.
measure_number() {
  measure "$@"
  [[ "${!1}" =~ ^[0-9]+$ ]] || fail "$2 printed '${!1}', not a number"
}

# differing_pixels VAR A B: how many pixels differ between the pictures A and B. compare
# ends with 1 when they differ and 2 when it cannot tell (a missing or unreadable picture,
# pictures of other sizes): that, or anything but a count, fails the test.
differing_pixels() {
  local compare_out compare_status=0
  compare_out=$(compare -metric AE "$2" "$3" null: 2>&1) || compare_status=$?
  [ "$compare_status" -le 1 ] && [[ "$compare_out" =~ ^[0-9]+(\.[0-9]+)?(e\+[0-9]+)?$ ]] ||
    fail "compare could not tell $2 from $3 (status $compare_status): $compare_out"
  printf -v "$1" '%s' "$compare_out"
}

# pixel FILE X Y: sets r, g and b to the colour of a client-area point.
pixel() {
  local x y rgb
  x=$(screen_x "$2")
  y=$(screen_y "$3")
  measure rgb convert "$1" -format "%[fx:int(255*p{$x,$y}.r)] %[fx:int(255*p{$x,$y}.g)] %[fx:int(255*p{$x,$y}.b)]\n" info:
  [[ "$rgb" =~ ^[0-9]+\ [0-9]+\ [0-9]+$ ]] || fail "no colour at ($2, $3) of $1: '$rgb'"
  read -r r g b <<<"$rgb"
}

# expect_pixel FILE X Y TEST DESCRIPTION: TEST is an arithmetic expression over r, g, b.
expect_pixel() {
  local r g b
  pixel "$1" "$2" "$3"
  (( $4 )) || fail "$5: pixel ($2, $3) is $r $g $b"
}

# wait_for_pixel FILE X Y TEST DESCRIPTION: takes screenshots into FILE until the pixel
# passes TEST, for up to 10 s, so that a slow repaint on a busy machine is no failure.
wait_for_pixel() {
  local r g b tries=0
  while :; do
    screenshot "$1"
    pixel "$1" "$2" "$3"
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

# count_orange VAR FILE X Y W H: sets VAR to how many pixels of a client-area rectangle are
# in the labels' orange.
count_orange() {
  local x y
  x=$(screen_x "$3")
  y=$(screen_y "$4")
  measure_number "$1" convert "$2" -crop "$(($(screen_x $(($3 + $5))) - x))x$(($(screen_y $(($4 + $6))) - y))+$x+$y" +repage -fuzz 12% \
    -fill black +opaque "rgb(238,90,2)" -fill white -opaque "rgb(238,90,2)" \
    -format "%[fx:int(mean*w*h+0.5)]\n" info:
}

# wait_for_window NAME SECONDS: waits until a window of that exact title is shown.
wait_for_window() {
  timeout "$2" xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null
}

# start_window_manager [NAME]: starts a window manager (openbox unless named: xfwm4, kwin_x11,
# mutter) on the display the way a desktop runs it, with a session bus for those that want
# one, and waits until it manages the display: its check window on the root names itself.
start_window_manager() {
  local name=${1:-openbox} command
  case "$name" in
    openbox) command=(openbox --sm-disable) ;;
    xfwm4) command=(dbus-run-session -- xfwm4 --replace) ;;
    kwin_x11) command=(dbus-run-session -- kwin_x11 --replace) ;;
    mutter) command=(dbus-run-session -- mutter --x11 --replace --sm-disable) ;;
    *) fail "no way known to start the window manager $name" ;;
  esac
  command -v "${command[0]}" >/dev/null && command -v "$name" >/dev/null ||
    fail "$name is not installed (tools/install-deps)"
  "${command[@]}" >/dev/null 2>&1 &
  wm_pid=$!
  local tries=0 check
  while :; do
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$check" ] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "$check" &&
      break
    tries=$((tries + 1))
    [ "$tries" -ge 300 ] && fail "$name did not start"
    sleep 0.1
  done
}

# window_geometry ID: prints the client area's "x y width height" on the screen.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# prompt_open: a name prompt is showing.
prompt_open() { xdotool search --onlyvisible --name '^Highscore$' >/dev/null 2>&1; }
# cancel_prompt: the name prompt is cancelled, and the game window has the keys again.
cancel_prompt() {
  xdotool key Escape
  sleep 0.3
  xdotool windowactivate --sync "$game_window" 2>/dev/null || true
}

# add_screen_modes WxH...: sizes the screen can be set to. Xvfb's screen can be made smaller
# than the size it started with, to modes added to it.
add_screen_modes() {
  local size w h
  for size in "$@"; do
    w=${size%x*} h=${size#*x}
    xrandr --newmode "$size" 60 "$w" $((w + 8)) $((w + 16)) $((w + 24)) "$h" $((h + 1)) \
      $((h + 2)) $((h + 3))
    xrandr --addmode screen "$size"
  done
}
# set_screen WxH: the screen's size changes, as a player's display settings change it.
set_screen() { xrandr --output screen --mode "$1" --fb "$1"; }

# locate_window: once the window manager has framed the game's window and it stands still,
# sets game_window, client_x, client_y, client_w, client_h, the frame's sides frame_left, frame_right,
# frame_top, frame_bottom, and outer_x, outer_y, outer_w, outer_h, the frame's; game_w, game_h
# are the client size the game asked for. maximised is 1 where the window manager has
# maximised the window (in either direction): its size is then the window manager's, and
# measure_drawn_scale tells the scale. Otherwise drawn_w / game_w and drawn_h / game_h are.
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
  read -r client_x client_y client_w client_h <<<"$after"
  game_window=$id
  maximised=0
  xprop -id "$id" _NET_WM_STATE | grep -q MAXIMIZED && maximised=1
  game_w=$((1209 - frame_left - frame_right))
  game_h=$((763 - frame_top - frame_bottom))
  drawn_w=$client_w drawn_h=$client_h
  outer_x=$((client_x - frame_left))
  outer_y=$((client_y - frame_top))
  outer_w=$((client_w + frame_left + frame_right))
  outer_h=$((client_h + frame_top + frame_bottom))
}

# measure_drawn_scale FILE: in a window wider than the game's picture, the scale it is drawn
# at, from where the background picture (1208 pixels wide) meets the window colour in the
# client's third row. Sets drawn_w / game_w and drawn_h / game_h to it.
measure_drawn_scale() {
  local edge
  edge=$(convert "$1" -crop "${client_w}x1+$client_x+$((client_y + 2))" +repage -depth 8 txt:- |
    awk 'NR > 1 {split($1, at, ","); colour[at[1] + 0] = $3; last = at[1] + 0}
      END {x = last; while (x > 0 && colour[x - 1] == colour[last]) x--; print x}')
  [ "$edge" -gt 0 ] && [ "$edge" -lt "$client_w" ] || fail "no window colour right of the picture"
  drawn_w=$edge game_w=1208 drawn_h=$edge game_h=1208
}

# expect_only_game_stderr: the game wrote nothing to its standard error but what Qt says about
# the environment.
expect_only_game_stderr() {
  local other
  other=$(grep -v "^QStandardPaths: XDG_RUNTIME_DIR not set" "$game_stderr" || true)
  [ -z "$other" ] || fail "the game wrote to its standard error: $(head -5 <<<"$other")"
}

# start_weston ARGS...: a headless Wayland session on the socket carrots-test, in a runtime
# folder of its own ($runtime), ended with the test; returns once the socket answers.
start_weston() {
  command -v weston >/dev/null || fail "weston is not installed (tools/install-deps)"
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=carrots-test \
    --width=1280 --height=720 "$@" >/dev/null 2>&1 &
  weston_pid=$!
  on_exit() {
    kill "$weston_pid" 2>/dev/null || true
    rm -rf "$runtime"
  }
  local tries=0
  until [ -S "$runtime/carrots-test" ]; do
    tries=$((tries + 1))
    [ "$tries" -ge 100 ] && fail "weston did not start"
    sleep 0.1
  done
}
