// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/window/PictureCache.h"

#include <jpeglib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <future>
#include <memory>
#include <utility>

#include "ui/qt/placement/GameView.h"

namespace ui::qt {
namespace {

// libjpeg reports errors by calling error_exit, which must not return: each step that can
// fail sets its own jump point, and holds nothing across it that needs a destructor.
class JpegDecoder {
 public:
  explicit JpegDecoder(const QByteArray& data) {
    info_.err = jpeg_std_error(&error_.manager);
    error_.manager.error_exit = onError;
    jpeg_create_decompress(&info_);
    jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
  }
  ~JpegDecoder() { jpeg_destroy_decompress(&info_); }
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;

  bool start(int& width, int& height) {
    if (setjmp(error_.jump) != 0) return false;
    jpeg_read_header(&info_, TRUE);
    // libjpeg-turbo writes Qt's 32-bit pixel layout directly, the padding byte as 0xFF.
    info_.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&info_);
    width = static_cast<int>(info_.output_width);
    height = static_cast<int>(info_.output_height);
    return true;
  }

  bool readRows(unsigned char* pixels, qsizetype bytesPerLine) {
    if (setjmp(error_.jump) != 0) return false;
    while (info_.output_scanline < info_.output_height) {
      JSAMPROW row = pixels + static_cast<qsizetype>(info_.output_scanline) * bytesPerLine;
      jpeg_read_scanlines(&info_, &row, 1);
    }
    jpeg_finish_decompress(&info_);
    return true;
  }

 private:
  struct ErrorExit {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
  };
  [[noreturn]] static void onError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->jump, 1);
  }

  jpeg_decompress_struct info_{};
  ErrorExit error_{};
};

bool isJpeg(const std::string& name) {
  return name.ends_with(".jpg");
}

QImage loadJpeg(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return decodeJpeg(file.readAll());
}

// A picture file in the form it is drawn from: the bitmaps and JPEGs opaque, the PNGs'
// alpha premultiplied. Null when there is no such file.
QImage decodeFile(const QString& path) {
  if (path.endsWith(QLatin1String(".jpg"))) return loadJpeg(path);
  QImage image(path);
  image.convertTo(path.endsWith(QLatin1String(".png")) ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
  return image;
}

// Above 100 % the twice-size set is drawn from, where a picture has a copy there. Below, the
// normal set scaled smoothly blends its edges as well, and decodes a quarter of the pixels:
// the window drawn smaller to fit starts as soon as at its own size.
bool usesDoubleSize(double ratio) {
  return ratio > 1.0;
}

// A figure's soft alpha is its transparency; drawn opaque it stands on white, the backdrop
// of the normal set's bitmaps.
QImage onWhite(const QImage& image) {
  if (!image.hasAlphaChannel()) return image;
  QImage opaque(image.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  QPainter(&opaque).drawImage(0, 0, image);
  return opaque;
}

QImage smoothlyScaled(const QImage& image, const QSize& size) {
  if (image.isNull() || image.size() == size) return image;
  return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Where the twice-size copy of a picture lives: a PNG with an alpha channel for a bitmap, a
// JPEG for a JPEG.
QString doubleSizePicturePath(const std::string& name) {
  const std::string stem = name.substr(0, name.rfind('.'));
  return QStringLiteral(":/pictures/2x/") + QString::fromStdString(stem) +
         (isJpeg(name) ? QStringLiteral(".jpg") : QStringLiteral(".png"));
}

}  // namespace

QString picturePath(const std::string& name) {
  return QStringLiteral(":/pictures/") + QString::fromStdString(name);
}

QImage decodeJpeg(const QByteArray& data) {
  JpegDecoder decoder(data);
  int width = 0;
  int height = 0;
  if (!decoder.start(width, height)) return {};
  QImage image(width, height, QImage::Format_RGB32);
  if (!decoder.readRows(image.bits(), image.bytesPerLine())) return {};
  return image;
}

QImage colourKeyed(QImage image) {
  if (image.isNull()) return {};
  image.convertTo(QImage::Format_RGB32);
  const QRgb key = image.pixel(0, image.height() - 1);
  // An opaque pixel is the same in straight and premultiplied form and a transparent one is
  // all zero, so the pixels are keyed where they lie: a picture decoded for this alone is
  // not copied.
  image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
  const int width = image.width();
  const int height = image.height();
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x)
      if ((row[x] | 0xff000000u) == (key | 0xff000000u)) row[x] = 0u;
  }
  return image;
}

QRect notTransparentPart(const QImage& image) {
  if (!image.hasAlphaChannel()) return image.rect();
  const QImage premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied
                                   ? image
                                   : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int width = premultiplied.width();
  const int height = premultiplied.height();
  int left = width;
  int right = -1;
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (qAlpha(row[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      if (top < 0) top = y;
      bottom = y;
    }
  }
  if (top < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

PictureCache::PictureCache(std::optional<double> decodeAheadFor) {
  if (decodeAheadFor) decodeAhead(*decodeAheadFor);
}

void PictureCache::decodeAhead(double ratio) {
  setRatio(ratio);
  const QString folder =
      usesDoubleSize(ratio) ? QStringLiteral(":/pictures/2x") : QStringLiteral(":/pictures");
  // Two threads, largest files first, so that the first frame's two large pictures, the
  // background and the title carrot, decode side by side.
  std::vector<std::pair<QString, std::promise<QImage>>> files;
  const std::lock_guard lock(aheadLock_);
  for (const QFileInfo& file :
       QDir(folder).entryInfoList({"*.bmp", "*.jpg", "*.png"}, QDir::Files, QDir::Size)) {
    if (ahead_.contains(file.filePath())) continue;
    files.emplace_back(file.filePath(), std::promise<QImage>());
    ahead_.emplace(file.filePath(), files.back().second.get_future());
  }
  auto shared = std::make_shared<decltype(files)>(std::move(files));
  for (std::size_t first = 0; first < decoding_.size(); ++first) {
    decoding_[first] = std::async(std::launch::async, [shared, first, step = decoding_.size()] {
      for (std::size_t i = first; i < shared->size(); i += step)
        (*shared)[i].second.set_value(decodeFile((*shared)[i].first));
    });
  }
}

void PictureCache::setRatio(double ratio, double home) {
  std::erase_if(prepared_, [ratio, home](const auto& entry) {
    return entry.first != ratio && entry.first != home;
  });
  if (ratio == ratio_) return;
  preparing_.clear();  // prepared for the old ratio; waits for each to end
  ratio_ = ratio;
  for (auto& thread : decoding_)  // what they decode was for another ratio
    if (thread.valid()) thread.wait();
  const std::lock_guard lock(aheadLock_);
  ahead_.clear();
}

const PreparedPicture& PictureCache::picture(const std::string& name, bool transparent) {
  auto& cache = transparent ? current().keyed : current().opaque;
  if (auto found = cache.find(name); found != cache.end()) return found->second;
  if (auto ahead = preparing_.find({name, transparent}); ahead != preparing_.end()) {
    PreparedPicture prepared = ahead->second.get();
    preparing_.erase(ahead);
    return cache.emplace(name, std::move(prepared)).first->second;
  }
  return cache.emplace(name, prepare(name, transparent, ratio_)).first->second;
}

std::optional<QRect> PictureCache::drawnPart(const std::string& name, bool transparent) const {
  const auto set = prepared_.find(ratio_);
  if (set == prepared_.end()) return std::nullopt;
  const auto& cache = transparent ? set->second.keyed : set->second.opaque;
  const auto found = cache.find(name);
  if (found == cache.end()) return std::nullopt;
  return found->second.drawnInWindow;
}

void PictureCache::prepareAhead(const std::vector<std::pair<std::string, bool>>& pictures) {
  for (const auto& [name, transparent] : pictures) {
    if ((transparent ? current().keyed : current().opaque).contains(name) ||
        preparing_.contains({name, transparent}))
      continue;
    preparing_.emplace(std::pair(name, transparent),
                       std::async(std::launch::async,
                                  [this, name = name, transparent = transparent, ratio = ratio_] {
                                    return prepare(name, transparent, ratio);
                                  }));
  }
}

QImage PictureCache::decoded(const QString& path) {
  std::future<QImage> ahead;
  {
    const std::lock_guard lock(aheadLock_);
    if (auto found = ahead_.find(path); found != ahead_.end()) {
      ahead = std::move(found->second);
      ahead_.erase(found);
    }
  }
  return ahead.valid() ? ahead.get() : decodeFile(path);
}

PreparedPicture PictureCache::prepare(const std::string& name, bool transparent, double ratio) {
  const auto prepared = [ratio](QImage image, QSize size) {
    const QRect drawn = notTransparentPart(image);
    // Where the element's corner falls between device pixels, its pixels may start up to one
    // window pixel off the drawn part's.
    const QRect inWindow = drawn.isEmpty() ? QRect()
                                           : scaledCovering(drawn, 1.0 / ratio)
                                                 .adjusted(-1, -1, 1, 1)
                                                 .intersected(QRect(QPoint(), size));
    return PreparedPicture{std::move(image), size, drawn, inWindow};
  };
  if (usesDoubleSize(ratio)) {
    const QImage doubleSize = decoded(doubleSizePicturePath(name));
    if (!doubleSize.isNull()) {
      const QSize size = doubleSize.size() / 2;
      return prepared(
          smoothlyScaled(transparent ? doubleSize : onWhite(doubleSize), coveringSize(size, ratio)),
          size);
    }
  }
  QImage image = decoded(picturePath(name));
  const QSize size = image.size();
  if (transparent) image = colourKeyed(std::move(image));
  return prepared(smoothlyScaled(image, coveringSize(size, ratio)), size);
}

}  // namespace ui::qt
