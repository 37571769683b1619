// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ui::qt {

// Has every large block the game frees, a picture prepared for full screen or for another
// screen size above all, go back to the system at once; set before the first picture is
// made. False where the C library offers no such setting.
bool returnLargeBlocksWhenFreed();

}  // namespace ui::qt
