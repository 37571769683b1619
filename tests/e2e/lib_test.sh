#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The picture checks of lib.sh on small pictures of their own: they measure what the pictures
# show, and a test that uses them fails whenever the tool behind them fails (compare or
# convert ending with an error, printing an error message or nothing, a missing picture),
# whichever way the check leans, instead of reading the failure as a picture that changed,
# stayed, or lacked a colour.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir bin
# The pictures' points are their own pixels here, as in a picture of the window alone.
client_x=0 client_y=0

problems=0
problem() { echo "PROBLEM: $*" >&2; problems=$((problems + 1)); }

# A sky-blue picture, and the same with one orange pixel at (5, 6).
convert -size 20x10 xc:'rgb(100,150,250)' sky.png
convert sky.png -fill 'rgb(238,90,2)' -draw 'point 5,6' spot.png

# What the checks measure where the tools work.
differing_pixels same sky.png sky.png
[ "$same" = 0 ] || problem "a picture differs from itself by $same pixels"
differing_pixels one sky.png spot.png
[ "$one" = 1 ] || problem "one changed pixel counted as $one"
expect_pixel spot.png 5 6 'r == 238 && g == 90 && b == 2' "the orange pixel"
expect_pixel spot.png 4 6 'r == 100 && g == 150 && b == 250' "the sky beside it"
count_orange orange spot.png 0 0 20 10
[ "$orange" = 1 ] || problem "one orange pixel counted as $orange"
count_orange orange sky.png 0 0 20 10
[ "$orange" = 0 ] || problem "no orange pixel counted as $orange"

# fake TOOL STATUS OUTPUT: a stand-in for TOOL, earlier on the PATH, that prints OUTPUT where
# the tool prints its measure (compare on its standard error) and ends with STATUS.
fake() {
  local stream=1
  [ "$1" = compare ] && stream=2
  printf '#!/bin/sh\necho "%s" >&%s\nexit %s\n' "$3" "$stream" "$2" >"bin/$1"
  chmod +x "bin/$1"
}

# A broken tool under each check, with the check leaning both ways: "stays" and "changes",
# "has the colour" and "lacks it", "more than" and "fewer than".
checks=(
  'differing_pixels d sky.png sky.png; [ "$d" = 0 ]'
  'differing_pixels d sky.png spot.png; [ "$d" != 0 ]'
  "expect_pixel spot.png 5 6 'r > 200' 'orange'"
  "expect_pixel sky.png 5 6 '!(r > 200)' 'no orange'"
  'count_orange n spot.png 0 0 20 10; [ "$n" -gt 0 ]'
  'count_orange n sky.png 0 0 20 10; [ "$n" -lt 1 ]'
  'measure_number n convert sky.png -format "%[fx:w]" info:; [ "$n" != 7 ]'
)
# TOOL STATUS OUTPUT: the ways a tool fails.
broken_tools=(
  "compare 2 compare: unable to open image 'sky.png': No such file or directory"
  "compare 1 compare: image widths or heights differ"
  "compare 0 "
  "compare 2 0"
  "convert 1 convert: no decode delegate for this image format"
  "convert 0 "
  "convert 0 convert: unable to read font"
  "convert 1 0"
)
for tool in "${broken_tools[@]}"; do
  read -r name status output <<<"$tool"
  fake "$name" "$status" "$output"
  for check in "${checks[@]}"; do
    # Only the checks that use the broken tool are asked; the others must still pass.
    uses=compare
    [[ "$check" == differing_pixels* ]] || uses=convert
    result=0
    stderr=$( (PATH="$work/bin:$PATH" && eval "$check") 2>&1 >/dev/null) || result=$?
    if [ "$uses" = "$name" ]; then
      [ "$result" != 0 ] && [[ "$stderr" == *FAIL:* ]] ||
        problem "$name ending with $status and '$output': '$check' passed ($result)"
    else
      [ "$result" = 0 ] || problem "'$check' failed with a broken $name it does not use: $stderr"
    fi
  done
  rm "bin/$name"
done

# A picture that is not there, with the real tools.
missing_checks=(
  'differing_pixels d sky.png gone.png; [ "$d" != 0 ]'
  "expect_pixel gone.png 5 6 '!(r > 200)' 'no orange'"
  'count_orange n gone.png 0 0 20 10; [ "$n" -lt 1 ]'
)
for check in "${missing_checks[@]}"; do
  result=0
  stderr=$( (eval "$check") 2>&1 >/dev/null) || result=$?
  [ "$result" != 0 ] && [[ "$stderr" == *FAIL:* ]] || problem "'$check' passed without its picture"
done

[ "$problems" = 0 ] || fail "$problems problems"
echo "PASS"
