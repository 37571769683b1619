// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ui {

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle in client-area pixels; right and bottom are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  // 64-bit: an element may stand at any 32-bit position, its far edge then beyond int.
  std::int64_t right() const { return std::int64_t{left} + width; }
  std::int64_t bottom() const { return std::int64_t{top} + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }
  bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && left < o.right() && o.left < right() && top < o.bottom() &&
           o.top < bottom();
  }
  Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    const int l = std::min(left, o.left);
    const int t = std::min(top, o.top);
    return {l, t, clamped(std::max(right(), o.right()) - l),
            clamped(std::max(bottom(), o.bottom()) - t)};
  }
  friend bool operator==(const Rect&, const Rect&) = default;

 private:
  static int clamped(std::int64_t length) {
    return static_cast<int>(std::min<std::int64_t>(length, std::numeric_limits<int>::max()));
  }
};

}  // namespace ui
