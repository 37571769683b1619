// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "ui/Control.h"

namespace ui {

// A picture drawn at its own pixel size from the element's top-left corner, cut at the
// element's right and bottom edges. With Transparent on, the colour of the picture's
// bottom-left pixel is left out.
class TImage : public Control {
 public:
  TImage(Form& owner, std::string name, Rect bounds, bool visible, std::string picture,
         bool transparent)
      : Control(owner, std::move(name), Kind::Image, bounds, visible),
        picture_(std::move(picture)),
        transparent_(transparent) {}

  // The picture's name among the game's embedded pictures; elements with the same name
  // share one decoded picture.
  const std::string& picture() const { return picture_; }
  bool Transparent() const { return transparent_; }

 private:
  std::string picture_;
  bool transparent_;
};

}  // namespace ui
