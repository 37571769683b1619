// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

#include "ui/Form.h"

namespace carrots {

// The window's stored definition: its own properties and its elements in definition order.
// The form is built from this data when it is created; members and handlers are bound by
// the names given here.
enum class ElementKind { Image, Label, Memo, CheckBox, Timer };

struct ElementDefinition {
  ElementKind kind;
  const char* name;
  ui::Rect bounds;  // unused by timers
  bool visible;
  const char* shows;     // an image's picture, a label's or tick box's caption
  bool transparent;      // images only: the picture's key colour lets what lies below through
  const ui::Font* font;  // labels only
  const char* handler;   // click or timer handler, "" when none
};

const ui::WindowProperties& windowProperties();
std::span<const ElementDefinition> elementDefinitions();

}  // namespace carrots
