// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace carrots {

class Play;
struct Bunny;
struct Lane;

// Kills the lane's bunny once the lane's hit counter shows a hit (1 or more): stops the
// bunny and the shot, shows the splash at the bunny for a moment while the game runs on,
// beeps, counts the kill and parks the bunny hidden at 904 until its next release. Clears
// the counter.
void KillBunny(Play& play, Lane& lane, Bunny& bunny);

}  // namespace carrots
