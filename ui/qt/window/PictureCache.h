// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ui::qt {

// A picture prepared for one display scale: its device pixels, copied to the screen as they
// are, the size it has in the window's own pixels, and the part of its device pixels that is
// not fully transparent (the whole image for an opaque picture): blending the rest over what
// lies behind changes nothing, so it is left out. `drawnInWindow` is that part in window
// pixels from the picture's corner, each edge a pixel further out than the device pixels
// need: a moved picture repaints it where it was and where it is.
struct PreparedPicture {
  QImage image;
  QSize size;
  QRect drawn;
  QRect drawnInWindow;
};

// Decodes each of the game's embedded pictures once per device scale (the view's scale times
// the display's) and keeps it ready to blit. At 100 % the pictures are shown pixel for pixel,
// bitmaps drawn transparently with their bottom-left pixel's colour keyed out once, here.
// Above 100 % the twice-size set with its own soft transparency is used, scaled smoothly once
// to the scale when that is not 2; below 100 % (the window drawn smaller to fit) the normal
// set is scaled smoothly once. Never one source pixel per device pixel.
class PictureCache {
 public:
  // Starts decoding ahead (decodeAhead) for this ratio at once, where one is given.
  explicit PictureCache(std::optional<double> decodeAheadFor = std::nullopt);

  // Starts decoding every embedded picture file that `ratio` uses, on threads of their own,
  // so that the window's first frame, set up meanwhile, finds them decoded. A picture asked
  // for before its file is decoded waits for it.
  void decodeAhead(double ratio);
  // Pictures from now on for `ratio` device pixels per game pixel. What was prepared for
  // `home` (the window's own scale, where it comes back to from full screen) is kept beside
  // it; whatever was prepared for any other ratio is dropped: one scale at a time besides
  // the window's own.
  void setRatio(double ratio, double home);
  void setRatio(double ratio) { setRatio(ratio, ratio); }
  double ratio() const { return ratio_; }
  // The picture named by an image element; a transparent one leaves out its backdrop.
  const PreparedPicture& picture(const std::string& name, bool transparent);
  // The drawn part in window pixels of a picture prepared for this ratio (`drawnInWindow`);
  // nothing where it is not prepared yet.
  std::optional<QRect> drawnPart(const std::string& name, bool transparent) const;
  // Starts preparing these pictures (name and transparency) where they are not yet, side by
  // side on the machine's cores, so that the window's first frame at a scale finds them
  // ready; a picture asked for before it is prepared waits for it.
  void prepareAhead(const std::vector<std::pair<std::string, bool>>& pictures);

 private:
  // Reads nothing of the cache but the decoded files, so that it can run on a thread of its own.
  PreparedPicture prepare(const std::string& name, bool transparent, double ratio);
  // A picture file decoded: taken from the ones decoded ahead, or decoded now.
  QImage decoded(const QString& path);

  struct Prepared {
    std::unordered_map<std::string, PreparedPicture> opaque;
    std::unordered_map<std::string, PreparedPicture> keyed;
  };
  Prepared& current() { return prepared_[ratio_]; }

  double ratio_ = 1.0;
  std::map<double, Prepared> prepared_;  // for `ratio_`, and for the home ratio
  std::mutex aheadLock_;                 // the preparing threads take from `ahead_`
  std::map<QString, std::future<QImage>> ahead_;
  std::array<std::future<void>, 2> decoding_;
  // The pictures being prepared for `ratio_`, each on a thread of its own.
  std::map<std::pair<std::string, bool>, std::future<PreparedPicture>> preparing_;
};

// Decodes a baseline or progressive JPEG with libjpeg into an RGB image; a null image when
// the data is not a JPEG.
QImage decodeJpeg(const QByteArray& data);

// Every pixel of exactly the bottom-left pixel's colour becomes fully transparent, every
// other pixel stays fully opaque. Keyed in place when `image` is not shared.
QImage colourKeyed(QImage image);

// The smallest rectangle holding every pixel of `image` that is not fully transparent; the
// whole image when it has no alpha channel, empty when every pixel is transparent.
QRect notTransparentPart(const QImage& image);

// Where the game's pictures live among the program's resources.
QString picturePath(const std::string& name);

}  // namespace ui::qt
