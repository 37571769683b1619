// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/window/FreedMemory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace ui::qt {

bool returnLargeBlocksWhenFreed() {
#ifdef M_MMAP_THRESHOLD
  // glibc maps a block of 128 KiB or more on its own and unmaps it when freed, but each such
  // block freed raises that limit to its size (up to 32 MiB), and a thread's heap then keeps
  // up to twice the limit free at its top, which malloc_trim does not give back. The pictures
  // of full screen are made on threads of their own and scaled on Qt's pool, so after the
  // first switch back each later set landed in one of a dozen heaps that kept about 22 MB
  // each: 45 MB grew to 185 MB over 20 switches during a game. A fixed limit keeps it at 128 KiB.
  constexpr int kOwnMappingFrom = 128 * 1024;
  return mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom) == 1;
#else
  return false;
#endif
}

}  // namespace ui::qt
