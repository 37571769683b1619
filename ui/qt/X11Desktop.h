// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <optional>

#include "ui/qt/WindowFit.h"

namespace ui::qt {

// Asks the X server, on a short connection of its own, about the desktop a window at `corner`
// opens on: the monitor there, its work area, the window manager's frame (which a running
// window manager is asked for before any window of ours is mapped) and the device pixel ratio
// Qt would use. This runs before Qt starts, because Qt's scale factor must be chosen before.
// Nothing when the display cannot be reached.
std::optional<Desktop> readX11Desktop(const char* displayName, QPoint corner);

}  // namespace ui::qt
