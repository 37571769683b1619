// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/PictureCache.h"

#include <jpeglib.h>

#include <QFile>
#include <csetjmp>
#include <cstdio>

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

QImage load(const std::string& name) {
  const QString path = picturePath(name);
  if (name.ends_with(".jpg")) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return decodeJpeg(file.readAll());
  }
  return QImage(path).convertToFormat(QImage::Format_RGB32);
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

QImage colourKeyed(const QImage& source) {
  if (source.isNull()) return {};
  const QImage opaque = source.convertToFormat(QImage::Format_RGB32);
  QImage keyed(opaque.size(), QImage::Format_ARGB32_Premultiplied);
  const QRgb key = opaque.pixel(0, opaque.height() - 1);
  // One pass: an opaque pixel is the same in straight and premultiplied form, and a
  // transparent one is all zero.
  for (int y = 0; y < opaque.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < opaque.width(); ++x) out[x] = in[x] == key ? 0u : in[x];
  }
  return keyed;
}

const QImage& PictureCache::picture(const std::string& name, bool transparent) {
  auto& cache = transparent ? keyed_ : opaque_;
  if (auto found = cache.find(name); found != cache.end()) return found->second;
  QImage image = transparent ? colourKeyed(load(name)) : load(name);
  return cache.emplace(name, std::move(image)).first->second;
}

}  // namespace ui::qt
