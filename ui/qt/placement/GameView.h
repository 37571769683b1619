// SPDX-FileCopyrightText: 2027 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <optional>

namespace ui::qt {

// How the game's pixels are shown on the window's device pixels, one way for drawing,
// repaints, the text box's and tick boxes' places and mouse clicks: the window at its own
// size (one window pixel per game pixel, whatever size the window manager gives it), the
// window drawn smaller to fit a small screen, and full screen, where the picture is drawn as
// large as the screen holds it whole, centred on black. Each is times the display's ratio of
// device pixels to window pixels.
//
// Every game pixel edge falls on the device pixel edge nearest to it, rounded half up from
// the picture's corner: at 150 % a 161 pixel wide bunny is 241.5 device pixels, and a device
// pixel belongs to exactly the element drawn on it, the way Qt rounds a repaint's clip.
class GameView {
 public:
  // Everything the game draws in full screen, in game pixels.
  static constexpr QRect kPicture{0, 0, 1208, 740};

  // What decides the view: the window's size in window pixels, Qt's device pixels per window
  // pixel, the fit's scale (below 1 only on a screen too small for the window) and full screen.
  struct Window {
    QSize size;
    double deviceRatio = 1.0;
    double fitScale = 1.0;
    bool fullScreen = false;
  };
  // Full screen on the window's size; else the fit where there is one; else the window at its
  // own size, whatever that size is, maximised included: the game is never scaled up in a
  // window.
  static GameView of(const Window& window);

  // The window at its own size: `deviceRatio` is Qt's device pixels per window pixel.
  static GameView ownSize(double deviceRatio);
  // Drawn smaller to fit a small screen, `fitScale` window pixels per game pixel.
  static GameView fitted(double fitScale, double deviceRatio);
  // Full screen on a screen of `screen` window pixels.
  static GameView fullScreen(QSize screen, double deviceRatio);

  bool isFullScreen() const { return fullScreen_; }
  // Window pixels per game pixel.
  double scale() const { return scale_; }
  double deviceRatio() const { return deviceRatio_; }
  // Device pixels per game pixel: what pictures and texts are prepared for.
  double deviceScale() const { return scale_ * deviceRatio_; }
  // Where the game's corner lies, in device pixels.
  QPoint deviceOrigin() const { return origin_; }
  // Game pixels to device pixels, unrounded, for a painter that draws in game pixels.
  QTransform gameToDevice() const;

  // The device pixels that show a rectangle of game pixels.
  QRect toDevice(const QRect& game) const;
  // In full screen the device pixels the picture covers; none of the window is border
  // otherwise.
  std::optional<QRect> devicePicture() const;
  // The game pixel shown at a mouse position in window units; none on full screen's border.
  std::optional<QPoint> toGame(QPointF window) const;
  // The game pixels the device pixels of a rectangle of window pixels show (within the
  // picture in full screen).
  QRect toGame(const QRect& window) const;
  // The window pixels that show a rectangle of game pixels, every one they touch.
  QRect toWindow(const QRect& game) const;
  // A child widget's place: each edge on the window pixel nearest to its device edge.
  QRect toWindowExactly(const QRect& game) const;

  friend bool operator==(const GameView&, const GameView&) = default;

 private:
  GameView(double scale, double deviceRatio, QPoint origin, bool fullScreen)
      : scale_(scale), deviceRatio_(deviceRatio), origin_(origin), fullScreen_(fullScreen) {}

  // The device edge before game pixel `game` along one axis.
  int edge(int game, int origin) const;
  // The game pixel a device pixel along one axis belongs to.
  int gameAt(int device, int origin) const;

  double scale_;
  double deviceRatio_;
  QPoint origin_;
  bool fullScreen_;
};

// The pixels of a grid `scale` times finer (or coarser) that a rectangle touches at all: its
// start rounded down, its end rounded up, so that nothing of it is left out.
QRect scaledCovering(const QRect& rect, double scale);

// The device size a picture of `size` game pixels is prepared at for `deviceScale`: enough to
// cover its rectangle wherever its edges round.
QSize coveringSize(const QSize& size, double deviceScale);

}  // namespace ui::qt
