// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window goes and how small it is drawn, for desktops of many sizes, and how window
// pixels and game pixels map onto each other at a fit scale.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "ui/qt/placement/WindowFit.h"

namespace {

using ui::qt::Desktop;
using ui::qt::fitWindow;

// The corner and outer size, frame included, that the window has at a ratio and scale of 1.
const QRect kDesigned(53, 139, 1209, 763);
const QMargins kNoFrame;
const QMargins kOpenboxFrame(1, 20, 1, 5);  // left, top, right, bottom

// The rectangles, the frame and the expected corner are in device pixels; only the designed window
// is in game pixels and is multiplied by the ratio.
struct FitCase {
  const char* desktop;
  QRect monitor;
  QRect available;
  QMargins frame;
  double ratio;
  double scale;  // expected, to the scale's own step
  QPoint frameCorner;
};

// The corner moves only as far as it must. On the laptop 768 - 763 leaves 5 rows, so y goes from
// 139 to 5 while x stays 53. The frame is not scaled, so its 25 rows come off both sides of the
// division. At the smallest scale the outer width is 302 + 2, which leaves x at 320 - 304 = 16.
const FitCase kFitCases[] = {
    {"large, no window manager", {0, 0, 1600, 1000}, {0, 0, 1600, 1000}, kNoFrame, 1, 1, {53, 139}},
    {"large, framed", {0, 0, 1600, 1000}, {0, 0, 1600, 1000}, kOpenboxFrame, 1, 1, {53, 139}},
    {"just the window's size", {0, 0, 1209, 763}, {0, 0, 1209, 763}, kOpenboxFrame, 1, 1, {0, 0}},
    {"1366 x 768 laptop", {0, 0, 1366, 768}, {0, 0, 1366, 768}, kOpenboxFrame, 1, 1, {53, 5}},
    {"1366 x 768 with a top panel",
     {0, 0, 1366, 768},
     {0, 30, 1366, 738},
     kOpenboxFrame,
     1,
     (738.0 - 25) / (763 - 25),
     {53, 30}},
    {"1280 x 720",
     {0, 0, 1280, 720},
     {0, 0, 1280, 720},
     kOpenboxFrame,
     1,
     (720.0 - 25) / (763 - 25),
     {53, 0}},
    {"1280 x 720, no window manager",
     {0, 0, 1280, 720},
     {0, 0, 1280, 720},
     kNoFrame,
     1,
     720.0 / 763,
     {53, 0}},
    {"1024 x 600 netbook: the width is not what limits",
     {0, 0, 1024, 600},
     {0, 0, 1024, 570},
     kOpenboxFrame,
     1,
     (570.0 - 25) / (763 - 25),
     {53, 0}},
    {"narrow and tall: the width limits",
     {0, 0, 800, 1280},
     {0, 0, 800, 1280},
     kOpenboxFrame,
     1,
     (800.0 - 2) / (1209 - 2),
     {0, 139}},
    {"second monitor, right of the corner",
     {1366, 0, 1920, 1080},
     {1366, 0, 1920, 1080},
     kOpenboxFrame,
     1,
     1,
     {1366, 139}},
    {"doubled pixels, framed at double size",
     {0, 0, 2732, 1536},
     {0, 0, 2732, 1536},
     QMargins(2, 40, 2, 10),
     2,
     1,
     {106, 10}},
    {"far too small: cut off at the smallest scale",
     {0, 0, 320, 200},
     {0, 0, 320, 200},
     kOpenboxFrame,
     1,
     0.25,
     {16, 0}},
};

// GoogleTest finds this by its argument's type and names the desktop in a failure instead of
// dumping the struct's bytes.
void PrintTo(const FitCase& c, std::ostream* out) {
  *out << c.desktop;
}

class FitOnDesktops : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitOnDesktops, KeepsTheDesignedCornerWhereItFitsAndDrawsSmallerOnlyWhereNeeded) {
  const FitCase& c = GetParam();
  const Desktop desktop{c.monitor, c.available, c.frame, c.ratio};
  const ui::qt::WindowFit fit = fitWindow(kDesigned, desktop);
  EXPECT_NEAR(fit.scale, c.scale, 1e-4);
  // Together with the line above: the scale may fall short by its step but never exceed the exact
  // value, or the window would outgrow the available area.
  EXPECT_LE(fit.scale, c.scale);
  EXPECT_EQ(fit.frameCorner, c.frameCorner);
  // At the smallest scale the window may stick out: 185 rows and 25 of frame are 210 on a screen
  // of 200.
  if (fit.scale > 0.25) {
    // The outer window as Qt will size it lies wholly in the available area.
    const QSize client = ui::qt::clientSize(kDesigned, desktop);
    const QSize outer(static_cast<int>(std::lround(client.width() * c.ratio * fit.scale)) +
                          c.frame.left() + c.frame.right(),
                      static_cast<int>(std::lround(client.height() * c.ratio * fit.scale)) +
                          c.frame.top() + c.frame.bottom());
    EXPECT_TRUE(c.available.contains(QRect(fit.frameCorner, outer)))
        << "outer " << outer.width() << " x " << outer.height();
  }
}

// Named by index because the descriptions hold spaces and commas, which test names may not.
INSTANTIATE_TEST_SUITE_P(Desktops, FitOnDesktops, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(ClientSize, IsTheDesignedOuterSizeLessTheFrameInGamePixels) {
  EXPECT_EQ(ui::qt::clientSize(kDesigned, Desktop{{}, {}, kNoFrame, 1}), QSize(1209, 763));
  EXPECT_EQ(ui::qt::clientSize(kDesigned, Desktop{{}, {}, kOpenboxFrame, 1}), QSize(1207, 738));
  // The frame is divided by the ratio: 4 and 50 device pixels at 2 take off 2 and 25 game pixels,
  // as the single-size frame does at 1.
  EXPECT_EQ(ui::qt::clientSize(kDesigned, Desktop{{}, {}, QMargins(2, 40, 2, 10), 2}),
            QSize(1207, 738));
}

}  // namespace
