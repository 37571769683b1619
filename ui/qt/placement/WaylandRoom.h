// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "ui/qt/placement/WindowFit.h"

namespace ui::qt {

// The room a Wayland compositor gives a window, in Qt's window pixels: the size of a
// maximised window (panels left out) and the window's decoration. Qt's available geometry
// there is the whole output, panels included. Asked for with a window that is maximised but
// never drawn, so never seen; nothing when the compositor does not answer in time. Needs
// Qt's application object on its Wayland platform.
std::optional<Desktop> askWaylandRoom();

}  // namespace ui::qt
