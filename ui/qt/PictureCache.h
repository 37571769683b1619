// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <unordered_map>

namespace ui::qt {

// A picture prepared for one display scale: its device pixels, copied to the screen as they
// are, and the size it has in the window's own pixels.
struct PreparedPicture {
  QImage image;
  QSize size;
};

// Decodes each of the game's embedded pictures once per display scale and keeps it ready to
// blit. At 100 % the pictures are shown pixel for pixel, bitmaps drawn transparently with
// their bottom-left pixel's colour keyed out once, here. Above 100 % the twice-size set with
// its own soft transparency is used, scaled smoothly once to the ratio when that is not 2;
// below 100 % the normal set is scaled smoothly once.
class PictureCache {
 public:
  // Drops whatever was prepared for another ratio of device pixels to window pixels.
  void setRatio(double ratio);
  double ratio() const { return ratio_; }
  // The picture named by an image element; a transparent one leaves out its backdrop.
  const PreparedPicture& picture(const std::string& name, bool transparent);

 private:
  PreparedPicture prepare(const std::string& name, bool transparent) const;

  double ratio_ = 1.0;
  std::unordered_map<std::string, PreparedPicture> opaque_;
  std::unordered_map<std::string, PreparedPicture> keyed_;
};

// Decodes a baseline or progressive JPEG with libjpeg into an RGB image; a null image when
// the data is not a JPEG.
QImage decodeJpeg(const QByteArray& data);

// Every pixel of exactly the bottom-left pixel's colour becomes fully transparent, every
// other pixel stays fully opaque.
QImage colourKeyed(const QImage& image);

// Where the game's pictures live among the program's resources.
QString picturePath(const std::string& name);
// Where the twice-size copy of a picture lives: a PNG with an alpha channel for a bitmap, a
// JPEG for a JPEG.
QString doubleSizePicturePath(const std::string& name);

}  // namespace ui::qt
