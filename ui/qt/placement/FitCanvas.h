// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <functional>
#include <vector>

class QPainter;
class QWidget;

namespace ui::qt {

// The window drawn smaller to fit a small screen. The game paints in its own pixels into a
// frame of full size, as it does on any other screen; that frame is then drawn onto the
// window at the fit scale where the window needs it. Qt's own scale factor cannot do this:
// its painter never draws below one device pixel per pixel.
class FitCanvas {
 public:
  explicit FitCanvas(double scale) : scale_(scale) {}

  double scale() const { return scale_; }

  // Window pixels from game pixels and back; rectangles grow to every pixel they touch.
  QRect toWindow(const QRect& game) const;
  QRect toGame(const QRect& window) const;
  QRegion toWindow(const QRegion& game) const;
  // A child widget's place: each edge on its nearest window pixel, so that neighbours touch.
  QRect toWindowExactly(const QRect& game) const;
  QPoint toGame(QPointF window) const;
  QSize toWindow(QSize game) const;

  // Paints what `region` (window pixels) of `window` needs: `paintGame` draws game pixels into
  // the full-size frame, which is then drawn scaled, each device pixel from one game pixel.
  void paint(QWidget& window, const QRegion& region,
             const std::function<void(QPainter&, const QRect&)>& paintGame);

 private:
  // For each of `shown` device pixels along one axis, the game pixel it shows.
  static std::vector<int> sourceIndex(int shown, int sourceSize, double deviceScale);

  double scale_;
  QImage frame_;              // the game at its own pixels
  QImage shown_;              // the window's device pixels, drawn from the frame
  double shownAcross_ = 0.0;  // device pixels per game pixel, across and down, of `shown_`
  double shownDown_ = 0.0;
  std::vector<int> columns_;  // the game column and row of each device column and row
  std::vector<int> rows_;
};

}  // namespace ui::qt
