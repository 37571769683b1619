// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace carrots {

// The score file's lock, shared with other games and with a player's scripts through
// flock(2): exclusive for writing, shared for reading.
//
// The wait is polled rather than blocked, so that it is bounded without a signal to
// interrupt it; the game's window is not served meanwhile, as the wait is short and comes
// between two events. A polling game could starve beside one that writes record after
// record, so a waiting game says so with an open-file-description lock on a byte far
// beyond any score file, and a game that finds such a sign when it lets go of the file
// leaves the file alone for a moment before taking it again.

using LockClock = std::chrono::steady_clock;

// Takes the lock on an open score file, polling until `deadline`; past it raises "I/O
// error 32". A file system that cannot lock is used without the lock.
void LockScoreFile(int fd, bool exclusive, LockClock::time_point deadline);

// Before this game takes the lock again: the pause owed to a game that was waiting.
void WaitOutHandOver();

// Before this game closes a locked score file: whether another game waits for it.
void NoteWaitingGames(int fd);

}  // namespace carrots
