#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# tools/install-deps against a stand-in apt-get, dpkg-query and sudo: it asks apt only for
# the packages that are missing, installs only after a dry run, never lets apt remove a
# package, and where apt would remove one, stops, changes nothing and names the conflict.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
install_deps="$here/../../tools/install-deps"

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# dpkg-query: installed are the packages named in $work/installed.
cat >"$work/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
if grep -qxF "${!#}" "$FAKE_APT/installed"; then echo -n "install ok installed"; else exit 1; fi
EOF
# apt-get: writes each call into $work/calls; a dry run (-s) prints $work/dry-run and ends
# with the status in $work/dry-run-status.
cat >"$work/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $*" >>"$FAKE_APT/calls"
if [[ " $* " == *" -s "* ]]; then
  cat "$FAKE_APT/dry-run"
  exit "$(cat "$FAKE_APT/dry-run-status")"
fi
EOF
cat >"$work/bin/sudo" <<'EOF'
#!/usr/bin/env bash
exec "$@"
EOF
chmod +x "$work/bin/"*

# run_case LIST INSTALLED DRY_RUN_STATUS DRY_RUN: runs install-deps LIST with the packages of
# INSTALLED (one a line) installed and the dry run given; sets status, output and calls.
run_case() {
  printf '%s\n' "$2" >"$work/installed"
  echo "$3" >"$work/dry-run-status"
  printf '%s\n' "$4" >"$work/dry-run"
  : >"$work/calls"
  status=0
  output=$(FAKE_APT="$work" PATH="$work/bin:$PATH" "$install_deps" "$1" 2>&1) || status=$?
  calls=$(cat "$work/calls")
}

# Every package of a list, as install-deps would ask for it when none is installed.
run_case test "" 0 ""
[ "$status" = 0 ] || fail "installing on an empty system ended with $status: $output"
all_test=$(sed -n 's/^apt-get .* install -y --no-remove --no-install-recommends //p' <<<"$calls" |
  tail -n 1)
[ -n "$all_test" ] || fail "no installation with --no-remove: $calls"
run_case play "" 0 ""
all_play=$(sed -n 's/^apt-get .* install -y --no-remove --no-install-recommends //p' <<<"$calls" |
  tail -n 1)

# Playing needs the build tools, the package's Build-Depends and what the package depends on
# and recommends (all read from debian/control), but no test, lint or packaging tool and
# nothing that brings a sound server; testing needs everything playing needs.
for p in make cmake g++ qt6-base-dev libjpeg-dev libasound2-dev qt6-qpa-plugins \
  fonts-dejavu-extra sound-theme-freedesktop; do
  [[ " $all_play " == *" $p "* ]] || fail "the playing list lacks $p: $all_play"
done
for p in googletest libgtest-dev clang clang-tidy xvfb lintian reuse dpkg-dev build-essential debhelper \
  debhelper-compat libcanberra-pulse '${shlibs:Depends}'; do
  [[ " $all_play " != *" $p "* ]] || fail "the playing list has $p: $all_play"
done
for p in $all_play; do
  [[ " $all_test " == *" $p "* ]] || fail "the testing list lacks $p of the playing list"
done
[[ " $all_test " != *" libcanberra-pulse "* ]] || fail "the testing list brings a sound server"

# Nothing missing: apt is not asked at all.
run_case play "$(tr ' ' '\n' <<<"$all_play")" 0 ""
[ "$status" = 0 ] && [ -z "$calls" ] || fail "with everything installed apt was called: $calls"

# Two missing: the lists are fetched, a dry run, then exactly those two installed.
run_case play "$(tr ' ' '\n' <<<"$all_play" | grep -v -x -e cmake -e make)" 0 "Inst make"
mapfile -t call <<<"$calls"
[ "$status" = 0 ] && [ ${#call[@]} = 3 ] && [[ "${call[0]}" == "apt-get "*" update" ]] &&
  [[ "${call[1]}" == "apt-get -s "*" install -y --no-remove --no-install-recommends make cmake" ]] &&
  [[ "${call[2]}" == "apt-get "*" install -y --no-remove --no-install-recommends make cmake" ]] &&
  [[ "${call[2]}" != *" -s "* ]] || fail "installing make and cmake: status $status, calls:
$calls"

# The dry run would remove a package: stop before installing, name the conflict. apt notes
# the conflict in one of two ways, depending on which package declares it.
removal_notes=(
  "   Removing: old-server:amd64 as upgrade is not an option for lintian:amd64 (2.116.3)"
  "Broken old-server:amd64 Conflicts on lintian:amd64 < none -> 2.116.3 @un puN >"
  "Broken lintian:amd64 Breaks on old-server:amd64 < 1 @ii mK Ib >"
)
for note in "${removal_notes[@]}"; do
  dry_run="$note
The following packages will be REMOVED:
  old-server
The following NEW packages will be installed:
  lintian
E: Packages need to be removed but remove is disabled."
  run_case test "$(tr ' ' '\n' <<<"$all_test" | grep -v -x lintian)" 100 "$dry_run"
  [ "$status" = 1 ] || fail "a removal did not stop install-deps: status $status"
  [ "$(grep -c -v -e ' -s ' -e ' update$' <<<"$calls")" = 0 ] ||
    fail "install-deps went on to install after a dry run that removes: $calls"
  grep -qF 'would REMOVE: old-server' <<<"$output" || fail "the removal is not named: $output"
  grep -qxF '  lintian (to be installed) conflicts with old-server (installed)' <<<"$output" ||
    fail "the conflict noted as \"$note\" is not named: $output"
  grep -qF 'Nothing was changed' <<<"$output" || fail "the user is not told that nothing changed"
done

# A dry run that fails otherwise: stop and show apt's own words.
run_case play "" 100 "E: Unable to locate package qt6-base-dev"
[ "$status" = 1 ] || fail "a failed dry run did not stop install-deps: status $status"
[ "$(grep -c -v -e ' -s ' -e ' update$' <<<"$calls")" = 0 ] ||
  fail "install-deps installed after a failed dry run: $calls"
grep -qF 'Unable to locate package qt6-base-dev' <<<"$output" || fail "apt's error is not shown"

# An unknown list is refused before anything happens.
run_case games "" 0 ""
[ "$status" = 2 ] && [ -z "$calls" ] || fail "an unknown list: status $status, calls $calls"
echo "PASS"
