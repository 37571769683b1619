#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# terminal_answers_test.sh GAME LAUNCHER VERSION: the program and the desktop entry's launcher
# answer on the terminal, with the status, standard output and standard error each case
# asks for, and make no file and no folder doing it. Runs under a private X display.
set -euo pipefail
carrots=$(realpath "$1")
launcher=$(realpath "$2")
version=$3
source "$(dirname "$0")/lib.sh"

enter_empty_folder
export XDG_DATA_HOME="$work/data"  # where the launcher would make the scores' folder
mkdir "$XDG_DATA_HOME"
out=$(mktemp) err=$(mktemp)
on_exit() { rm -f "$out" "$err"; }

# Each case: program|display (x: the Xvfb, none: DISPLAY unset)|arguments|status|
# a pattern that standard output matches (empty: none written)|the same for standard error|
# where standard output goes (empty: a file; full: /dev/full, which takes nothing).
# Status 124 is a game still running when `timeout` stopped it. A refusal (status 2) shows
# the usage after its line; a start that cannot open the display (status 1) says so in one
# line. Neither leaves a core: the status would be 134.
esc=$'\e'
cases=(
  "game|none|--help|0|^Usage: carrots \[OPTION\]|"
  "game|none|-h|0|^Usage: carrots \[OPTION\]|"
  "game|none|--version|0|^carrots $version\$|"
  "game|none|-v|0|^carrots $version\$|"
  "game|x|--version|0|^carrots $version\$|"
  "game|x|--fullscreen --help|0|^Usage: carrots|"
  "game|x|--bogus|2||^carrots: unknown option '--bogus'"
  "game|x|--fullscreen stray|2||^carrots: unexpected argument 'stray'"
  "game|none|-platform offscreen --bogus|2||^carrots: unknown option '--bogus'"
  "game|none|-platform offscreen --fullscreen|124||"
  "game|none|--bogus|2||^carrots: unknown option '--bogus'"
  "game|none|--fullscreen stray|2||^carrots: unexpected argument 'stray'"
  "game|none||1||^carrots: cannot open the display (platform 'xcb', DISPLAY unset, WAYLAND_DISPLAY unset)\$"
  "game|none|-display bogus:99|1||^carrots: cannot open the display (platform 'xcb', -display 'bogus:99', DISPLAY unset"
  "game|none|-platform bogus|1||^carrots: cannot open the display (platform 'bogus',"
  "game|none|-platform --help|1||^carrots: cannot open the display (platform '--help',"
  "game|none|-platform|2||^carrots: Qt's option '-platform' needs a value\$"
  "game|x|-display|2||^carrots: Qt's option '-display' needs a value\$"
  "game|x|--fullscreen -title|2||^carrots: Qt's option '-title' needs a value\$"
  "game|x|-style|2||^carrots: Qt's option '-style' needs a value\$"
  "game|x|-title Carrots -nograb -style fusion --version|0|^carrots $version\$|"
  "game|none|${esc}[31mred|2||^carrots: unexpected argument '\\\\x1B\[31mred'\$"
  "game|none|--help|1||^carrots: write error\$|full"
  "game|none|--version|1||^carrots: write error\$|full"
  "launcher|none|--bogus|2||^carrots: unknown option '--bogus'"
  "launcher|none|-name|2||^carrots: Qt's option '-name' needs a value\$"
  "launcher|none|--help|1||^carrots: write error\$|full"
  "launcher|none|--help|0|^Usage: carrots \[OPTION\]|"
  "launcher|x|--version|0|^carrots $version\$|"
)

for case in "${cases[@]}"; do
  IFS='|' read -r program display arguments status stdout_pattern stderr_pattern output <<<"$case"
  binary=$carrots
  [ "$program" = launcher ] && binary=$launcher
  env_prefix=()
  [ "$display" = none ] && env_prefix=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
  got=0
  # shellcheck disable=SC2086 # the arguments are split on purpose
  target=$out
  [ "$output" = full ] && target=/dev/full
  timeout 5 "${env_prefix[@]}" "$binary" $arguments >"$target" 2>"$err" || got=$?
  what="$program $arguments (display: $display)"
  [ "$got" = "$status" ] || { cat "$err" >&2; fail "$what exited with $got, not $status"; }
  if [ -n "$stdout_pattern" ]; then
    head -1 "$out" | grep -q -- "$stdout_pattern" || fail "$what wrote '$(head -1 "$out")'"
    [ "$status" != 0 ] || [ ! -s "$err" ] || fail "$what wrote on standard error: $(cat "$err")"
  elif [ "$status" != 124 ]; then
    [ ! -s "$out" ] || fail "$what wrote on standard output: $(cat "$out")"
  fi
  : >"$out"
  if [ -n "$stderr_pattern" ]; then
    head -1 "$err" | grep -q -- "$stderr_pattern" || fail "$what complained: $(cat -v "$err")"
    if [ "$status" = 2 ]; then
      grep -q '^Usage: carrots' "$err" || fail "$what gave no usage on standard error"
    else
      [ "$(wc -l <"$err")" = 1 ] || fail "$what said more than one line: $(cat -v "$err")"
    fi
  fi
  # A refused or answered command leaves everything as it was.
  if [ "$status" != 124 ]; then
    [ -z "$(ls -A "$XDG_DATA_HOME")" ] || fail "$what made $(ls -A "$XDG_DATA_HOME")"
    [ "$(ls -A)" = data ] || fail "$what left files behind: $(ls -A)"
  fi
done
echo "PASS"
