// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/placement/FitStyle.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <cmath>

namespace ui::qt {

// Scales the base style's answer and rounds to the nearest pixel: at scale 0.5 a measure of 13
// becomes 7, and at 0.25 a measure of 1 becomes 0.
int FitStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                          const QWidget* widget) const {
  return static_cast<int>(std::lround(QProxyStyle::pixelMetric(metric, option, widget) * scale_));
}

void FitStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  // The cast also gives null for a null option, so `option` is dereferenced only past this point.
  if (element != PE_IndicatorCheckBox || button == nullptr) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  QStyleOptionButton full(*button);
  // Enlarged here because the painter shrinks it again: at scale 0.5 a box 10 wide is drawn as 20
  // and lands on 10.
  full.rect = QRect(0, 0, static_cast<int>(std::lround(option->rect.width() / scale_)),
                    static_cast<int>(std::lround(option->rect.height() / scale_)));
  painter->save();
  painter->translate(option->rect.topLeft());
  painter->scale(scale_, scale_);
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  QProxyStyle::drawPrimitive(element, &full, painter, widget);
  painter->restore();
}

}  // namespace ui::qt
