// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/Form.h"
#include "ui/qt/placement/GameView.h"
#include "ui/qt/window/FontCatalog.h"
#include "ui/qt/window/FramePresenter.h"
#include "ui/qt/window/PictureCache.h"

namespace ui {
class TLabel;
}

namespace ui::qt {

class MemoBox;

// The game window. It fills what needs repainting with the window colour and draws the
// visible pictures and labels over it in definition order, each cut to its own rectangle,
// at the device's resolution with pictures and texts prepared once per device scale;
// the memo and tick boxes are child widgets above them all. Everything is shown through one
// view (its own size, drawn smaller to fit, or full screen, centred on black; F11 switches),
// and mouse presses come back through it to the form's click routing. The window itself
// holds the keyboard focus unless the player gives it to the memo or a tick box.
class WindowWidget : public QWidget {
 public:
  WindowWidget(Form& form, const FontCatalog& fonts, PictureCache& pictures);

  // Brings a windowed element's widget in line with the element.
  void syncWindowed(Control& control);

  // Draws everything inside the frame at `scale` (below 1 on a screen too small for the
  // window); the game keeps its own pixels. Call before the window is shown.
  void setFitScale(double scale);
  // Starts preparing the pictures of the first frame while the window is still being set
  // up. Call once its scale is set, before it is shown.
  void prepareFirstFrame() { preparedView(); }
  // Repaints a region given in game pixels: straight onto the screen where frames can go
  // there, else through Qt.
  void updateGameArea(const std::vector<QRect>& changed);
  // From now on frames go straight to the window on this X display where it takes them.
  void presentFramesOn(const QByteArray& displayName);
  // Returns once the frames that went straight to the screen are there.
  void waitUntilFramesShown() {
    if (presenter_) presenter_->waitUntilShown();
  }
  // The frames that went straight to the screen.
  FramePresenter::Count framesPresented() const {
    return presenter_ ? presenter_->presented() : FramePresenter::Count{};
  }
  // While a frame for the screen is painted: parts Qt draws for it come as paint events of
  // the window, though the window itself is not painted.
  bool paintingFrame() const { return paintingFrame_; }
  // Full screen on or off. The switch takes the window away for a moment: a running game is
  // not paused for that.
  void toggleFullScreen();
  // How the game is shown now.
  GameView view() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Key presses go to the form, activation and minimising too: the game decides what they do.
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A label's text prepared for the device pixels `device` it covers.
  struct LabelImage {
    std::string caption;
    ui::Font font;
    QRect device;
    QImage image;
  };

  // Paints the device pixels of a rectangle of window pixels through `view`, with `painter` in
  // device pixels: the one way every frame is painted, whatever the view.
  void paintThroughView(QPainter& painter, const QRect& window, const GameView& view);
  // Paints a rectangle of game pixels: window colour, then pictures and labels over it, each
  // cut to its element's device pixels.
  void paintArea(QPainter& painter, const QRect& area, const GameView& view);
  // The view of the next paint, with the pictures and labels prepared for it.
  GameView preparedView();
  // Paints the parts of a frame that goes straight to the screen with `frame`, each where it
  // is placed.
  void paintFrame(QPainter& frame, const std::vector<FramePresenter::Placed>& parts);
  // Starts preparing the pictures of every shown image element at once, for the first frame at
  // a scale.
  void prepareShownPictures();
  const QImage& labelImage(const TLabel& label, const QRect& device, const GameView& view);
  QImage renderLabel(const TLabel& label, const QRect& device, const GameView& view) const;
  void createWindowedWidgets();
  QWidget* windowedWidget(const Control& control) const;
  // The windowed element whose widget has the keyboard focus, none when the window has it.
  const Control* focusedElement() const;
  // The game pixel under the mouse; none on the black border of full screen.
  std::optional<QPoint> gamePoint(const QMouseEvent& event) const;
  // The text box and the tick boxes, font and measures, at `scale` of their size.
  void scaleWindowed(double scale);
  // Full screen however it came, from F11 or from the window manager: takes up its size.
  void followWindowState();
  // Within a moment of the game's own full-screen switch.
  bool switchingItself() const;

  Form& form_;
  const FontCatalog& fonts_;
  PictureCache& pictures_;
  double preparedScale_ = 0.0;  // the device scale pictures and labels are prepared for; none yet
  std::unordered_map<const TLabel*, LabelImage> labelImages_;
  std::unordered_map<const Control*, MemoBox*> memos_;
  std::unordered_map<const Control*, QCheckBox*> checkBoxes_;
  bool syncing_ = false;
  bool paintingFrame_ = false;
  double fitScale_ = 1.0;  // below 1 only on a screen too small for the window
  bool fullScreen_ = false;
  std::optional<GameView> widgetsPlacedFor_;  // the view the text box and tick boxes are placed in
  QElapsedTimer switchRequested_;
  QFont normalFont_;
  double windowedScale_ = 1.0;
  QStyle* windowedStyle_ = nullptr;            // none at the normal size
  std::unique_ptr<FramePresenter> presenter_;  // last: it watches the window while it lives
};

}  // namespace ui::qt
