// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/window/GameKey.h"

namespace ui::qt {

Key gameKey(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return Key::Other;
  const int key = event.key();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    case Qt::Key_Escape:
      return Key::Escape;
    case Qt::Key_Space:
      return Key::Space;
    default:
      break;
  }
  // Qt's codes of digits and letters are their characters.
  const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
  const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
  return digit || letter ? keyOf(static_cast<char>(key)) : Key::Other;
}

}  // namespace ui::qt
