// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "ui/Font.h"
#include "ui/Geometry.h"

namespace ui::qt {

// Turns the window's font requests into Qt fonts. The names the window asks for are used
// when the desktop has them; otherwise Debian's free look-alikes stand in. The pause and
// play symbols come from symbol fonts that Linux desktops rarely have; without them they
// are drawn as shapes.
class FontCatalog {
 public:
  FontCatalog();

  QFont qfont(const ui::Font& font) const;
  QColor color(const ui::Color& color, const QPalette& palette) const;

  enum class Symbol { None, Pause, Play };
  // Which shape stands in for this font's text, or None when the font itself draws it.
  Symbol substituteSymbol(const ui::Font& font) const;
  ui::Size symbolExtent(Symbol symbol, int height) const;

 private:
  bool hasPauseFont_ = false;
  bool hasPlayFont_ = false;
};

}  // namespace ui::qt
