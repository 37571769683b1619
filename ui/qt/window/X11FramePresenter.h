// SPDX-FileCopyrightText: 2027 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/qt/window/FramePresenter.h"

class QObject;
class QPainter;
class QWidget;

namespace ui::qt {

// Puts the game's frames on its X11 window through shared memory, on a connection of its
// own, past Qt's backing store. Qt makes sure the X server has read its shared image before
// it paints there again, by a round trip at the start of every paint that overlaps the last
// one: with bunnies walking that is every frame, and each time the game, Qt's event reader
// and the server all wake for it. Here the question goes out with the frame it is about, the
// server answers it in the same breath, and the answer waits unread on this connection until
// the next frame looks for it, long after it came.
//
// Qt still paints what it paints itself (the first frame, the text box and tick boxes), and
// whenever the server exposes the window, Qt repaints all of it, since its own picture of the
// window does not hold the frames put here.
class X11FramePresenter : public FramePresenter {
 public:
  // For the window on the X display `displayName`; the display is reached at the first frame.
  X11FramePresenter(QByteArray displayName, QWidget& window);
  ~X11FramePresenter() override;
  X11FramePresenter(const X11FramePresenter&) = delete;
  X11FramePresenter& operator=(const X11FramePresenter&) = delete;

  // Lays the parts out on an image on the shared memory where it has room, paints them and
  // puts them on the screen. False when it cannot: the window is not shown, the display
  // offers no shared memory by descriptor, the window's pixels are not 32-bit BGRX, the
  // display scale is not whole, or the parts are more than the image holds.
  bool present(const std::vector<QRect>& parts, const Paint& paint) override;
  // Returns once the server has put the last frame on the screen: what another connection
  // asks of the server after that sees it.
  void waitUntilShown() override { waitForServer(); }
  const Count& presented() const override { return presented_; }

 private:
  struct Connection;

  bool connect();
  bool fitImage(int ratio);
  std::optional<std::vector<QPoint>> placesInImage(const std::vector<QRect>& parts,
                                                   int scale) const;
  void waitForServer();
  void releaseImage();

  QByteArray displayName_;
  QWidget& window_;
  std::unique_ptr<Connection> x_;
  bool failed_ = false;
  // On the shared memory, in device pixels: the window's width and half its height, where
  // the parts of a frame are laid in rows. A frame of play changes a fifth of the window.
  QImage image_;
  std::unique_ptr<QPainter> painter_;  // open on the image from frame to frame
  Count presented_;
  std::unique_ptr<QObject> exposeWatch_;
};

}  // namespace ui::qt
