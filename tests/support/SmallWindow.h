// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Form.h"

namespace testing_support {

// The properties of a small test window of our own: the game's caption, icon and fonts.
inline ui::WindowProperties smallWindowProperties(int width, int height) {
  ui::WindowProperties properties;
  properties.caption = "Form1";
  properties.outer = {53, 139, width, height};
  properties.color = ui::Color::buttonFace();
  properties.font =
      ui::Font{"MS Sans Serif", 11, ui::Color::windowText(), ui::Charset::Default, false};
  properties.icon = "carrots.ico";
  return properties;
}

}  // namespace testing_support
