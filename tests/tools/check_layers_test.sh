#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# tools/check-layers on the sources as they are, then on scratch copies of the layers with
# one include added each: every include that runs back up, or that reaches the Qt backend
# from outside ui/qt/ and app/main.cpp, fails the check and is named; the allowed ones pass.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
check_layers="$root/tools/check-layers"

fail() { echo "FAIL: $*" >&2; exit 1; }

"$check_layers" "$root" || fail "the sources break the layers"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# FILE | the include added at its end | pass or fail
cases=(
  'game/Play.cpp|#include "ui/qt/window/QtBackend.h"|fail'
  'game/Play.h|  #  include <ui/qt/sound/DesktopBell.h>|fail'
  'app/GameWindow.cpp|#include "ui/qt/window/QtBackend.h"|fail'
  'scores/ScoreFile.cpp|#include "ui/qt/XcbReply.h"|fail'
  'ui/Form.h|#include "ui/qt/window/QtBackend.h"|fail'
  'app/main.cpp|#include "ui/qt/sound/DesktopBell.h"|pass'
  'ui/qt/sound/DesktopBell.cpp|#include "ui/qt/XcbReply.h"|pass'
  'game/Play.cpp|#include "app/GameWindow.h"|fail'
  'scores/ScoreFile.cpp|#include "game/Play.h"|fail'
  'ui/Form.cpp|#include "scores/ScoreFile.h"|fail'
  'app/GameWindow.cpp|#include "game/Play.h"|pass'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$entry"
  rm -rf "$work/copy"
  mkdir "$work/copy"
  cp -R "$root/app" "$root/game" "$root/scores" "$root/ui" "$work/copy/"
  [ -f "$work/copy/$file" ] || fail "no $file to add an include to"
  printf '%s\n' "$include" >>"$work/copy/$file"
  status=0
  output=$("$check_layers" "$work/copy" 2>&1) || status=$?
  if [ "$expected" = fail ]; then
    [ "$status" -ne 0 ] || fail "$file with $include passed: $output"
    grep -qF "$file:" <<<"$output" || fail "$file with $include failed without naming it: $output"
  else
    [ "$status" = 0 ] || fail "$file with $include failed: $output"
  fi
done
echo "OK: ${#cases[@]} added includes judged as the layers say"
