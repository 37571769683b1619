// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace ui {

// A colour as the window asks for it: an exact RGB value or one of the desktop's own colours.
struct Color {
  enum class Role : std::uint8_t { Rgb, WindowText, ButtonFace };
  Role role = Role::Rgb;
  std::uint8_t r = 0, g = 0, b = 0;

  static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {Role::Rgb, r, g, b};
  }
  static constexpr Color windowText() { return {Role::WindowText, 0, 0, 0}; }
  static constexpr Color buttonFace() { return {Role::ButtonFace, 0, 0, 0}; }
  friend bool operator==(const Color&, const Color&) = default;
};

enum class Charset : std::uint8_t { Default, Ansi, Symbol };

struct Font {
  std::string name;
  int height = 0;  // character height in px (em height without internal leading)
  Color color;
  Charset charset = Charset::Default;
  bool bold = false;
  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace ui
