// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/window/FontCatalog.h"

#include <QFontDatabase>

namespace ui::qt {
namespace {

const char* const kPauseFont = "SPSS Marker Set";
const char* const kPlayFont = "Wingdings 3";

}  // namespace

FontCatalog::FontCatalog() {
  const QStringList installed = QFontDatabase::families();  // built afresh at every call
  hasPauseFont_ = installed.contains(kPauseFont);
  hasPlayFont_ = installed.contains(kPlayFont);
  if (!installed.contains("Comic Sans MS"))
    QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
  // The condensed cut keeps the tick boxes' captions inside their designed width.
  if (!installed.contains("MS Sans Serif"))
    QFont::insertSubstitutions("MS Sans Serif", {"DejaVu Sans Condensed", "DejaVu Sans"});
}

QFont FontCatalog::qfont(const ui::Font& font) const {
  QFont q(QString::fromStdString(font.name));
  q.setPixelSize(font.height);
  q.setBold(font.bold);
  q.setHintingPreference(QFont::PreferNoHinting);
  return q;
}

QColor FontCatalog::color(const ui::Color& color, const QPalette& palette) const {
  switch (color.role) {
    case ui::Color::Role::WindowText:
      return palette.color(QPalette::WindowText);
    case ui::Color::Role::ButtonFace:
      return palette.color(QPalette::Button);
    case ui::Color::Role::Rgb:
      break;
  }
  return QColor(color.r, color.g, color.b);
}

FontCatalog::Symbol FontCatalog::substituteSymbol(const ui::Font& font) const {
  if (font.name == kPauseFont && !hasPauseFont_) return Symbol::Pause;
  if (font.name == kPlayFont && !hasPlayFont_) return Symbol::Play;
  return Symbol::None;
}

ui::Size FontCatalog::symbolExtent(Symbol symbol, int height) const {
  // The symbol fonts' glyphs at 64 px: the pause sign 64 x 65, the play triangle 57 x 73.
  if (symbol == Symbol::Pause) return {height, height * 65 / 64};
  return {height * 57 / 64, height * 73 / 64};
}

}  // namespace ui::qt
