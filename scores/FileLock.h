// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace carrots {

// The score file's lock, shared with other games and with a player's scripts through
// flock(2): exclusive for writing, shared for reading. The wait is polled, so that it is
// bounded without a signal, and the window is not served meanwhile. So that a polling game
// is not starved by one writing record after record, a waiting game marks a byte far beyond
// any score file, and a game that sees the mark as it lets go waits a moment before it
// takes the file again.

using LockClock = std::chrono::steady_clock;

// Takes the lock on an open score file, polling until `deadline`; past it raises "I/O
// error 32". A file system that cannot lock is used without the lock.
void LockScoreFile(int fd, bool exclusive, LockClock::time_point deadline);

// Before this game takes the lock again: the pause owed to a game that was waiting.
void WaitOutHandOver();

// Before this game closes a locked score file: whether another game waits for it.
void NoteWaitingGames(int fd);

}  // namespace carrots
