// SPDX-FileCopyrightText: 2027 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/window/X11FramePresenter.h"

#include <sys/mman.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>  // answers taken without waiting

#include <QEvent>
#include <QPainter>
#include <QSysInfo>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "ui/qt/XcbReply.h"

namespace ui::qt {
namespace {

// Whether the window's pixels are laid out as Qt's 32-bit images are on this machine: blue,
// green, red and a spare byte, so that the frame's image can be put as it is.
bool pixelsAsQtImages(xcb_connection_t* c, xcb_window_t window) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  if (QSysInfo::ByteOrder != QSysInfo::LittleEndian ||
      setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
    return false;
  const auto attributes =
      xcbReply(c, xcb_get_window_attributes(c, window), &xcb_get_window_attributes_reply);
  const auto geometry = xcbReply(c, xcb_get_geometry(c, window), &xcb_get_geometry_reply);
  if (!attributes || !geometry || geometry->depth != 24) return false;
  bool thirtyTwoBits = false;
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem > 0; xcb_format_next(&f))
    if (f.data->depth == 24) thirtyTwoBits = f.data->bits_per_pixel == 32;
  if (!thirtyTwoBits) return false;
  for (auto s = xcb_setup_roots_iterator(setup); s.rem > 0; xcb_screen_next(&s))
    for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem > 0; xcb_depth_next(&d))
      for (auto v = xcb_depth_visuals_iterator(d.data); v.rem > 0; xcb_visualtype_next(&v))
        if (v.data->visual_id == attributes->visual)
          return d.data->depth == 24 && v.data->red_mask == 0xff0000 &&
                 v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
  return false;
}

// Descriptor-passing shared memory (MIT-SHM 1.2): nothing left behind if the game dies.
bool sharesMemoryByDescriptor(xcb_connection_t* c) {
  const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
  if (shm == nullptr || shm->present == 0) return false;
  const auto version = xcbReply(c, xcb_shm_query_version(c), &xcb_shm_query_version_reply);
  return version && (version->major_version > 1 ||
                     (version->major_version == 1 && version->minor_version >= 2));
}

// Once the server exposes the window again, Qt shows what it last painted itself there:
// have it paint all of the window anew first.
class ExposeWatch : public QObject {
 public:
  explicit ExposeWatch(QWidget& window) : window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) window_.update();
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
};

}  // namespace

struct X11FramePresenter::Connection {
  explicit Connection(const QByteArray& displayName)
      : c(xcb_connect(displayName.constData(), nullptr)) {}
  ~Connection() { xcb_disconnect(c); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  xcb_connection_t* c;
  xcb_window_t window = 0;
  xcb_gcontext_t gc = 0;
  xcb_shm_seg_t segment = 0;
  void* memory = nullptr;
  std::size_t bytes = 0;
  // The question sent after the last frame: its answer says the server has read the frame.
  std::optional<xcb_get_input_focus_cookie_t> pending;
};

X11FramePresenter::X11FramePresenter(QByteArray displayName, QWidget& window)
    : displayName_(std::move(displayName)), window_(window) {}

X11FramePresenter::~X11FramePresenter() {
  if (window_.windowHandle() != nullptr && exposeWatch_)
    window_.windowHandle()->removeEventFilter(exposeWatch_.get());
  releaseImage();
}

bool X11FramePresenter::connect() {
  auto x = std::make_unique<Connection>(displayName_);
  if (xcb_connection_has_error(x->c) != 0 || !sharesMemoryByDescriptor(x->c)) return false;
  x->window = static_cast<xcb_window_t>(window_.winId());
  if (!pixelsAsQtImages(x->c, x->window)) return false;
  x->gc = xcb_generate_id(x->c);
  const std::uint32_t noExposures = 0;
  xcb_create_gc(x->c, x->gc, x->window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
  x_ = std::move(x);
  exposeWatch_ = std::make_unique<ExposeWatch>(window_);
  window_.windowHandle()->installEventFilter(exposeWatch_.get());
  return true;
}

bool X11FramePresenter::present(const std::vector<QRect>& parts, const Paint& paint) {
  if (failed_ || parts.empty()) return false;
  const QWindow* handle = window_.windowHandle();
  if (!window_.isVisible() || handle == nullptr || !handle->isExposed()) return false;
  const double ratio = window_.devicePixelRatioF();
  if (ratio < 1 || ratio != std::floor(ratio)) return false;
  if (x_ && x_->window != static_cast<xcb_window_t>(window_.winId())) {  // Qt made it anew
    releaseImage();
    x_.reset();
  }
  if (!x_ && !connect()) {
    failed_ = true;
    return false;
  }
  waitForServer();
  if (xcb_connection_has_error(x_->c) != 0 || !fitImage(static_cast<int>(ratio))) {
    releaseImage();
    x_.reset();
    failed_ = true;
    return false;
  }
  const int scale = static_cast<int>(ratio);
  // A part taller than half the image is laid in bands (a defender's jump between lanes is
  // most of the window's height), the tallest first, so that the rows fill up.
  const int bandRows = std::max(1, image_.height() / 2 / scale);
  std::vector<QRect> shown;
  for (const QRect& part : parts) {
    const QRect inside = part.intersected(window_.rect());
    for (int top = inside.top(); top <= inside.bottom(); top += bandRows)
      shown.emplace_back(inside.left(), top, inside.width(),
                         std::min(bandRows, inside.bottom() + 1 - top));
  }
  if (shown.empty()) return true;
  std::stable_sort(shown.begin(), shown.end(),
                   [](const QRect& a, const QRect& b) { return a.height() > b.height(); });
  const std::optional<std::vector<QPoint>> places = placesInImage(shown, scale);
  if (!places) return false;
  std::vector<Placed> placed;
  placed.reserve(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) placed.push_back({shown[i], (*places)[i] / scale});
  painter_->save();
  paint(*painter_, placed);
  painter_->restore();
  const QRect image = image_.rect();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const QRect& part = shown[i];
    const QPoint place = (*places)[i];
    presented_.pixels +=
        static_cast<std::uint64_t>(part.width()) * static_cast<std::uint64_t>(part.height());
    const QRect device(part.topLeft() * scale, part.size() * scale);
    xcb_shm_put_image(
        x_->c, x_->window, x_->gc, static_cast<std::uint16_t>(image.width()),
        static_cast<std::uint16_t>(image.height()), static_cast<std::uint16_t>(place.x()),
        static_cast<std::uint16_t>(place.y()), static_cast<std::uint16_t>(device.width()),
        static_cast<std::uint16_t>(device.height()), static_cast<std::int16_t>(device.x()),
        static_cast<std::int16_t>(device.y()), 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, x_->segment, 0);
  }
  x_->pending = xcb_get_input_focus(x_->c);
  xcb_flush(x_->c);
  ++presented_.frames;
  return true;
}

// Rows from the top left, each part where the last one ended or below the row before; every
// place a whole number of window pixels, since the parts' device pixels are.
std::optional<std::vector<QPoint>> X11FramePresenter::placesInImage(const std::vector<QRect>& parts,
                                                                    int scale) const {
  std::vector<QPoint> places;
  QPoint next;
  int rowHeight = 0;
  for (const QRect& part : parts) {
    const QSize size = part.size() * scale;
    if (next.x() + size.width() > image_.width()) {
      next = QPoint(0, next.y() + rowHeight);
      rowHeight = 0;
    }
    if (next.x() + size.width() > image_.width() || next.y() + size.height() > image_.height())
      return std::nullopt;
    places.push_back(next);
    next.rx() += size.width();
    rowHeight = std::max(rowHeight, size.height());
  }
  return places;
}

void X11FramePresenter::waitForServer() {
  if (!x_) return;
  if (x_->pending) {
    // By now the answer has mostly come: taken without waiting, else waited for.
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    const bool came = xcb_poll_for_reply(x_->c, x_->pending->sequence, &reply, &error) != 0;
    const XcbOwned<void> ownedReply(reply);
    const XcbOwned<xcb_generic_error_t> ownedError(error);
    if (!came) xcbReply(x_->c, *x_->pending, &xcb_get_input_focus_reply);
    x_->pending.reset();
  }
  // What came before it (errors of requests to a window that went away) is of no use here.
  while (xcb_generic_event_t* event = xcb_poll_for_queued_event(x_->c)) std::free(event);
}

bool X11FramePresenter::fitImage(int ratio) {
  const QSize size(window_.width() * ratio, (window_.height() * ratio + 1) / 2);
  if (image_.size() == size && !image_.isNull()) return true;
  releaseImage();
  if (size.isEmpty() || size.width() > 0x7fff || size.height() > 0x7fff) return false;
  const std::size_t bytes = static_cast<std::size_t>(size.width()) * size.height() * 4;
  const int fd = memfd_create("carrots-frame", MFD_CLOEXEC);
  if (fd < 0) return false;
  void* memory = ftruncate(fd, static_cast<off_t>(bytes)) == 0
                     ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                     : MAP_FAILED;
  if (memory == MAP_FAILED) {
    close(fd);
    return false;
  }
  const xcb_shm_seg_t segment = xcb_generate_id(x_->c);
  // The connection closes the descriptor once it has sent it.
  const auto error =
      xcbOwned(xcb_request_check(x_->c, xcb_shm_attach_fd_checked(x_->c, segment, fd, 0)));
  if (error) {
    munmap(memory, bytes);
    return false;
  }
  x_->segment = segment;
  x_->memory = memory;
  x_->bytes = bytes;
  image_ = QImage(static_cast<uchar*>(memory), size.width(), size.height(),
                  static_cast<qsizetype>(size.width()) * 4, QImage::Format_ARGB32_Premultiplied);
  image_.setDevicePixelRatio(ratio);
  painter_ = std::make_unique<QPainter>(&image_);
  return true;
}

void X11FramePresenter::releaseImage() {
  painter_.reset();
  image_ = QImage();
  if (!x_ || x_->memory == nullptr) return;
  waitForServer();
  xcb_shm_detach(x_->c, x_->segment);
  xcb_flush(x_->c);
  munmap(x_->memory, x_->bytes);
  x_->memory = nullptr;
  x_->bytes = 0;
}

}  // namespace ui::qt
