// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures prepared for each display scale: no window needed, any ratio in one process.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ui/qt/window/PictureCache.h"

namespace {

// Goes through `pixel()`, which gives the alpha unmultiplied whatever the image's format. The test
// is a plain function pointer, so a lambda passed here must capture nothing.
int countAlpha(const QImage& image, bool (*test)(int)) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += test(qAlpha(image.pixel(x, y))) ? 1 : 0;
  return n;
}

// Both ends are left out: 0 is a pixel keyed away and 255 a solid one, so only 1 to 254 count as a
// blended edge.
bool isSoft(int alpha) {
  return alpha > 0 && alpha < 255;
}

TEST(PreparedPictures, ComeAtTheDeviceSizeForEachRatioWithTheirSizeInWindowPixels) {
  struct Case {
    double ratio;
    QSize bunny;       // device pixels of the bunny
    QSize background;  // device pixels of the background
    bool softEdges;    // the bunny's outline blends into what lies behind it
  };
  // A broken device pixel counts as a whole one: the bunny's 141 rows at a ratio of 1.25 make
  // 176.25 and are expected as 177, and at 0.75 they make 105.75, expected as 106.
  const Case cases[] = {
      {1.0, {168, 141}, {1208, 748}, false}, {2.0, {336, 282}, {2416, 1496}, true},
      {1.5, {252, 212}, {1812, 1122}, true}, {1.25, {210, 177}, {1510, 935}, true},
      {0.75, {126, 106}, {906, 561}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    ui::qt::PictureCache cache;
    cache.setRatio(c.ratio);
    const ui::qt::PreparedPicture& bunny = cache.picture("bunny.bmp", true);
    EXPECT_EQ(bunny.size, QSize(168, 141));
    EXPECT_EQ(bunny.image.size(), c.bunny);
    EXPECT_EQ(qAlpha(bunny.image.pixel(0, bunny.image.height() - 1)), 0);
    // At least ten columns' worth of solid pixels, 1680 at a ratio of 1, so that a wholly
    // transparent picture cannot pass on its clear corner alone.
    EXPECT_GT(countAlpha(bunny.image, [](int a) { return a == 255; }), bunny.image.width() * 10);
    const int soft = countAlpha(bunny.image, isSoft);
    if (c.softEdges) {
      EXPECT_GT(soft, bunny.image.width());
    } else {
      EXPECT_EQ(soft, 0) << "at 100 % the colour key leaves every pixel in or out";
    }

    const ui::qt::PreparedPicture& background = cache.picture("background.jpg", false);
    EXPECT_EQ(background.size, QSize(1208, 748));
    EXPECT_EQ(background.image.size(), c.background);
    EXPECT_FALSE(background.image.hasAlphaChannel());
  }
}

// Qt gives an image a new cache key when its contents are made anew, while copies sharing the same
// data keep the old one. Equal keys therefore show that the picture was kept, and different keys
// that it was prepared again.
TEST(PreparedPictures, AreMadeOncePerRatioAndAgainWhenTheRatioChanges) {
  ui::qt::PictureCache cache;
  cache.setRatio(1.5);
  const qint64 first = cache.picture("cannon.bmp", true).image.cacheKey();
  EXPECT_EQ(cache.picture("cannon.bmp", true).image.cacheKey(), first);
  // Setting the ratio already in force must not drop what is prepared.
  cache.setRatio(1.5);
  EXPECT_EQ(cache.picture("cannon.bmp", true).image.cacheKey(), first);
  cache.setRatio(2.0);
  EXPECT_NE(cache.picture("cannon.bmp", true).image.cacheKey(), first);
  EXPECT_EQ(cache.picture("cannon.bmp", true).image.size(), QSize(344, 254));
}

// Full screen and back: the window's own pictures are kept through it, those of full screen
// go on the way back, and never more than one scale is kept besides the window's own.
TEST(PreparedPictures, TheWindowsOwnAreKeptBesideOneOtherScaleAtATime) {
  ui::qt::PictureCache cache;
  cache.setRatio(1.0);
  const qint64 own = cache.picture("cannon.bmp", true).image.cacheKey();
  // The second argument is the window's own ratio, whose pictures have to outlive the change to
  // the first one.
  cache.setRatio(1.4595, 1.0);
  const qint64 fullScreen = cache.picture("cannon.bmp", true).image.cacheKey();
  EXPECT_NE(fullScreen, own);
  // 172 x 127 window pixels at 1.4595 are 251.03 x 185.36, each side taken up to the next whole
  // pixel.
  EXPECT_EQ(cache.picture("cannon.bmp", true).image.size(), QSize(252, 186));
  cache.setRatio(1.0, 1.0);
  EXPECT_EQ(cache.picture("cannon.bmp", true).image.cacheKey(), own) << "prepared again";
  // The same ratio as before, yet a new key is expected: going back to 1.0 dropped the full
  // screen's pictures.
  cache.setRatio(1.4595, 1.0);
  EXPECT_NE(cache.picture("cannon.bmp", true).image.cacheKey(), fullScreen) << "kept after it";
  // From one foreign scale straight to another and then home: the window's own pictures must
  // survive that too.
  cache.setRatio(1.9459, 1.0);
  cache.setRatio(1.0, 1.0);
  EXPECT_EQ(cache.picture("cannon.bmp", true).image.cacheKey(), own);
  // A new home of its own: the old one goes.
  cache.setRatio(2.0, 2.0);
  // With the home moved to 2.0, the ratio of 1.0 is now the foreign one, and what was once kept
  // for it must be prepared anew.
  cache.setRatio(1.0, 2.0);
  EXPECT_NE(cache.picture("cannon.bmp", true).image.cacheKey(), own);
}

TEST(PreparedPictures, DecodedAndPreparedAheadTheyAreWhatOneByOneGives) {
  // The bunny is listed twice on purpose: a picture named more than once must come out the same as
  // one named once.
  const std::vector<std::pair<std::string, bool>> shown = {{"background.jpg", false},
                                                           {"title-carrot.bmp", true},
                                                           {"bunny.bmp", true},
                                                           {"bunny.bmp", true},
                                                           {"splash.bmp", false}};
  for (const double ratio : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    ui::qt::PictureCache together;
    // This cache gets no `setRatio` call, so its pictures can match the other cache's at 1.5 and
    // 2.0 only if `decodeAhead` takes the ratio over for the calls that follow.
    together.decodeAhead(ratio);
    together.prepareAhead(shown);
    ui::qt::PictureCache oneByOne;
    oneByOne.setRatio(ratio);
    for (const auto& [name, transparent] : shown) {
      const qint64 prepared = together.picture(name, transparent).image.cacheKey();
      // Comparing the images compares their pixels, not their keys, so two caches that prepared
      // the same picture separately can still agree.
      EXPECT_EQ(together.picture(name, transparent).image,
                oneByOne.picture(name, transparent).image)
          << name;
      EXPECT_EQ(together.picture(name, transparent).image.cacheKey(), prepared)
          << name << " prepared a second time";
    }
  }
}

TEST(PreparedPictures, ThosePreparedAheadForAnotherRatioAreLeftUnused) {
  ui::qt::PictureCache cache;
  cache.setRatio(1.0);
  cache.prepareAhead({{"cannon.bmp", true}});
  // The ratio changes before the picture is first asked for. Handing out the one prepared ahead
  // would give 172 x 127 instead of 344 x 254.
  cache.setRatio(2.0);
  EXPECT_EQ(cache.picture("cannon.bmp", true).image.size(), QSize(344, 254));
}

TEST(PreparedPictures, AFigureDrawnOpaqueAboveOneStandsOnWhite) {
  ui::qt::PictureCache cache;
  cache.setRatio(2.0);
  const QImage& opaque = cache.picture("splash.bmp", false).image;
  EXPECT_FALSE(opaque.hasAlphaChannel());
  EXPECT_EQ(opaque.pixel(0, opaque.height() - 1), qRgb(255, 255, 255));
  // The same name with the other flag has to be a picture of its own: the opaque one, handed out
  // again, would have an alpha of 255 in this corner.
  const QImage& keyed = cache.picture("splash.bmp", true).image;
  EXPECT_EQ(qAlpha(keyed.pixel(0, keyed.height() - 1)), 0);
}

TEST(PreparedPictures, APictureWithoutATwiceSizeCopyIsItselfScaledSmoothly) {
  ui::qt::PictureCache cache;
  cache.setRatio(2.0);
  const ui::qt::PreparedPicture& icon = cache.picture("carrots.ico", true);
  // `size` stays in window pixels at each ratio; only the image grows, here from 32 to 64 on a
  // side.
  EXPECT_EQ(icon.size, QSize(32, 32));
  EXPECT_EQ(icon.image.size(), QSize(64, 64));
}

TEST(PreparedPictures, OnlyTheirNotFullyTransparentPartIsDrawn) {
  struct Case {
    const char* what;
    QImage::Format format;
    std::vector<QPoint> seen;  // pixels given an alpha of 1, the rest left fully transparent
    QRect expected;
  };
  // The expected rectangle spans all seen pixels, even if none lies in its top left corner: (0, 4)
  // and (7, 0) give columns 0 to 7 and rows 0 to 4, hence 8 x 5. With nothing seen it is empty.
  const Case cases[] = {
      {"one pixel", QImage::Format_ARGB32_Premultiplied, {{3, 2}}, QRect(3, 2, 1, 1)},
      {"corners", QImage::Format_ARGB32_Premultiplied, {{0, 4}, {7, 0}}, QRect(0, 0, 8, 5)},
      {"a straight-alpha image", QImage::Format_ARGB32, {{1, 1}, {5, 3}}, QRect(1, 1, 5, 3)},
      {"nothing seen", QImage::Format_ARGB32_Premultiplied, {}, QRect()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QImage image(8, 5, c.format);
    // A new QImage holds undefined pixels, so it must be cleared before single ones are set.
    image.fill(Qt::transparent);
    // An alpha of 1 is the faintest that can be seen, so a search that rounds faint pixels away
    // would fail.
    for (const QPoint& p : c.seen) image.setPixel(p, qRgba(0, 0, 0, 1));
    EXPECT_EQ(ui::qt::notTransparentPart(image), c.expected);
  }
  QImage opaque(8, 5, QImage::Format_RGB32);
  opaque.fill(Qt::black);
  EXPECT_EQ(ui::qt::notTransparentPart(opaque), opaque.rect());

  // The bunny's colour key leaves margins of 7, 7, 1 and 5 pixels; the opaque bunny has none.
  ui::qt::PictureCache cache;
  cache.setRatio(1.0);
  // 168 less 7 and 7 leaves 154 columns, and 141 less 1 and 5 leaves 135 rows.
  EXPECT_EQ(cache.picture("bunny.bmp", true).drawn, QRect(7, 1, 154, 135));
  EXPECT_EQ(cache.picture("bunny.bmp", false).drawn, QRect(0, 0, 168, 141));
  cache.setRatio(2.0);
  const ui::qt::PreparedPicture& large = cache.picture("bunny.bmp", true);
  // `drawn` counts in the prepared image's device pixels, so at 2.0 it is checked against a search
  // of that image and not against the numbers above.
  EXPECT_EQ(large.drawn, ui::qt::notTransparentPart(large.image));
  EXPECT_LT(large.drawn.width(), large.image.width());
}

}  // namespace
