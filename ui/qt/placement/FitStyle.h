// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace ui::qt {

// The desktop's style for the text box and the tick boxes of a window drawn at a fit scale:
// every measure scaled, and the tick box's box and mark drawn at full size and scaled down
// with the rest of the window.
class FitStyle : public QProxyStyle {
 public:
  explicit FitStyle(double scale) : scale_(scale) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

 private:
  double scale_;
};

}  // namespace ui::qt
