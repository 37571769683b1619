// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <optional>

namespace bench {

// The X server that DISPLAY names, found by the process that holds its listening socket, so
// that a bench can say how much of the work it moved into the server. Nothing when DISPLAY
// names no local server or its process cannot be seen.
std::optional<pid_t> localXServer();

// The time the scheduler has run the threads of a process alive now, to the nanosecond
// (/proc/PID/task/*/schedstat), where /proc/PID/stat counts 10 ms ticks, too coarse for a
// share of 1 %. A thread that ended is not in it.
double scheduledCpuSeconds(pid_t pid);

}  // namespace bench
