// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/PictureCache.h"

#include <jpeglib.h>

#include <QFile>
#include <QPainter>
#include <csetjmp>
#include <cstdio>

#include "ui/qt/DeviceGrid.h"

namespace ui::qt {
namespace {

// libjpeg reports errors by calling error_exit, which must not return: each step that can
// fail sets its own jump point, and holds nothing across it that needs a destructor.
class JpegDecoder {
 public:
  // `data` must outlive the decoder, because jpeg_mem_src keeps the pointer and copies nothing.
  // The error manager goes in before jpeg_create_decompress, which already reports through it.
  explicit JpegDecoder(const QByteArray& data) {
    info_.err = jpeg_std_error(&error_.manager);
    error_.manager.error_exit = onError;
    jpeg_create_decompress(&info_);
    jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
  }
  ~JpegDecoder() { jpeg_destroy_decompress(&info_); }
  // A copy's info_.err would still point into the other object's error_, and both would destroy
  // the same libjpeg state.
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;

  bool start(int& width, int& height) {
    if (setjmp(error_.jump) != 0) return false;
    // Reading the header sets a default output colour space, so the choice below has to come after
    // it; jpeg_start_decompress then settles the output size read from info_.
    jpeg_read_header(&info_, TRUE);
    // libjpeg-turbo writes Qt's 32-bit pixel layout directly, the padding byte as 0xFF.
    info_.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&info_);
    width = static_cast<int>(info_.output_width);
    height = static_cast<int>(info_.output_height);
    return true;
  }

  // Fills the rows from top to bottom after a successful start(). The jump point is set anew
  // because the one from start() died when that function returned. Damage that libjpeg only warns
  // about does not fail here, so a truncated file can still give a picture.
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
  // `manager` stays the first member: libjpeg hands onError a pointer to it, and the cast back to
  // ErrorExit holds only while both share one address.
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

QImage load(const std::string& name) {
  const QString path = picturePath(name);
  if (isJpeg(name)) return loadJpeg(path);
  return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// The twice-size copy, null when the picture has none. A figure's soft alpha is its
// transparency; drawn opaque it stands on white, the backdrop of the normal set's bitmaps.
QImage loadDoubleSize(const std::string& name, bool transparent) {
  const QString path = doubleSizePicturePath(name);
  if (isJpeg(name)) return loadJpeg(path);
  QImage image(path);
  if (image.isNull()) return {};
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  if (transparent) return image;
  QImage opaque(image.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  QPainter(&opaque).drawImage(0, 0, image);
  return opaque;
}

QImage smoothlyScaled(const QImage& image, const QSize& size) {
  if (image.isNull() || image.size() == size) return image;
  return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QString picturePath(const std::string& name) {
  return QStringLiteral(":/pictures/") + QString::fromStdString(name);
}

QString doubleSizePicturePath(const std::string& name) {
  // "bunny.bmp" gives ":/pictures/2x/bunny.png". A name without a dot is kept whole, since substr
  // takes npos as the rest of the string.
  const std::string stem = name.substr(0, name.rfind('.'));
  return QStringLiteral(":/pictures/2x/") + QString::fromStdString(stem) +
         (isJpeg(name) ? QStringLiteral(".jpg") : QStringLiteral(".png"));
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
  // In RGB32 each pixel carries 0xFF in its top byte, so the comparison with the key below depends
  // on colour alone.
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

void PictureCache::setRatio(double ratio) {
  if (ratio == ratio_) return;
  ratio_ = ratio;
  // This ends the life of the references that picture() has handed out.
  opaque_.clear();
  keyed_.clear();
}

// The reference stays good while other pictures are added, since an unordered_map does not move
// its elements. A picture that cannot be loaded is kept as well, as a null image, and not tried
// again until the ratio changes.
const PreparedPicture& PictureCache::picture(const std::string& name, bool transparent) {
  auto& cache = transparent ? keyed_ : opaque_;
  if (auto found = cache.find(name); found != cache.end()) return found->second;
  return cache.emplace(name, prepare(name, transparent)).first->second;
}

PreparedPicture PictureCache::prepare(const std::string& name, bool transparent) const {
  const DeviceGrid grid(ratio_);
  if (ratio_ > 1.0) {
    QImage doubleSize = loadDoubleSize(name, transparent);
    if (!doubleSize.isNull()) {
      // A copy 322 pixels wide stands for 161 window pixels. At ratio 1.5 it is scaled to 242,
      // which is 241.5 rounded up; at 2 the covering size is 322 again and the copy is used
      // untouched.
      const QSize size = doubleSize.size() / 2;
      return {smoothlyScaled(doubleSize, grid.coveringSize(size)), size};
    }
  }
  // Reached at 100 % and below, or when there is no twice-size copy. Keying comes before scaling:
  // smoothing first would blend the backdrop into its neighbours, which would then no longer equal
  // the key.
  QImage image = transparent ? colourKeyed(load(name)) : load(name);
  const QSize size = image.size();
  return {smoothlyScaled(image, grid.coveringSize(size)), size};
}

}  // namespace ui::qt
