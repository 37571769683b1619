// SPDX-FileCopyrightText: 2027 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

namespace ui::qt {

// A way of putting the game's frames on the screen past Qt's own painting, where it is
// cheaper; wherever it cannot take a frame, the window has Qt repaint those parts.
class FramePresenter {
 public:
  virtual ~FramePresenter() = default;

  // A rectangle of the window's own pixels and where its corner lies in the image, in the
  // image's window pixels.
  struct Placed {
    QRect part;
    QPoint at;
  };
  using Paint = std::function<void(QPainter& frame, const std::vector<Placed>& parts)>;
  // Lays `parts` (rectangles of the window's own pixels that do not overlap) out on an image,
  // has `paint` paint them there with a painter on it, and puts them on the screen. False
  // when it cannot; the caller then has Qt repaint them.
  virtual bool present(const std::vector<QRect>& parts, const Paint& paint) = 0;
  // Returns once the last frame is on the screen.
  virtual void waitUntilShown() = 0;
  // The frames that went to the screen this way, and the window pixels they covered.
  struct Count {
    std::uint64_t frames = 0;
    std::uint64_t pixels = 0;
  };
  virtual const Count& presented() const = 0;
};

}  // namespace ui::qt
