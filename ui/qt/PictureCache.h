// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <unordered_map>

namespace ui::qt {

// Decodes each of the game's embedded pictures once and keeps it ready to blit. Bitmaps
// drawn transparently get their bottom-left pixel's colour keyed out once, here, so that
// painting is a plain copy.
class PictureCache {
 public:
  // The picture named by an image element; a transparent one is colour-keyed.
  const QImage& picture(const std::string& name, bool transparent);

 private:
  std::unordered_map<std::string, QImage> opaque_;
  std::unordered_map<std::string, QImage> keyed_;
};

// Decodes a baseline or progressive JPEG with libjpeg into an RGB image; a null image when
// the data is not a JPEG.
QImage decodeJpeg(const QByteArray& data);

// Every pixel of exactly the bottom-left pixel's colour becomes fully transparent, every
// other pixel stays fully opaque.
QImage colourKeyed(const QImage& image);

// Where the game's pictures live among the program's resources.
QString picturePath(const std::string& name);

}  // namespace ui::qt
