// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/placement/X11Desktop.h"

#include <poll.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/qt/XcbReply.h"

namespace ui::qt {

// One connection and the few requests the desktop is read with.
class X11Connection {
 public:
  explicit X11Connection(const char* displayName)
      : connection_(xcb_connect(displayName, &screenNumber_)) {}
  ~X11Connection() { xcb_disconnect(connection_); }
  X11Connection(const X11Connection&) = delete;
  X11Connection& operator=(const X11Connection&) = delete;

  bool ok() const { return xcb_connection_has_error(connection_) == 0; }
  xcb_connection_t* get() const { return connection_; }
  const xcb_screen_t* screen() const {
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber_ && roots.rem > 0; ++i) xcb_screen_next(&roots);
    return roots.rem > 0 ? roots.data : nullptr;
  }

  xcb_atom_t atom(std::string_view name) const {
    auto answer = xcbOwned(xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 1, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return answer ? answer->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  // A property's 32-bit values; empty when the property is missing or of another type.
  std::vector<std::uint32_t> cardinals(xcb_window_t window, xcb_atom_t property,
                                       xcb_atom_t type = XCB_ATOM_CARDINAL) const {
    auto answer = xcbOwned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1024), nullptr));
    if (!answer || answer->format != 32 || answer->type != type) return {};
    std::vector<std::uint32_t> values(
        static_cast<std::size_t>(xcb_get_property_value_length(answer.get())) / 4);
    std::memcpy(values.data(), xcb_get_property_value(answer.get()), values.size() * 4);
    return values;
  }

  QByteArray text(xcb_window_t window, xcb_atom_t property) const {
    auto answer = xcbOwned(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, property, XCB_ATOM_STRING, 0, 1 << 20), nullptr));
    if (!answer || answer->format != 8) return {};
    return {static_cast<const char*>(xcb_get_property_value(answer.get())),
            xcb_get_property_value_length(answer.get())};
  }

 private:
  int screenNumber_ = 0;
  xcb_connection_t* connection_;
};

namespace {

// How long the window manager may take to say how large its frame will be. A window manager
// that answers not at all costs the game this much of its start-up, once.
constexpr int kFrameAnswerLimitMs = 250;
constexpr double kBaseDpi = 96.0;  // the dots per inch at which Qt draws one pixel per pixel

// The monitor holding `corner`, else the primary one, else the whole screen.
QRect monitorAt(const X11Connection& x, const xcb_screen_t& screen, QPoint corner) {
  const QRect whole(0, 0, screen.width_in_pixels, screen.height_in_pixels);
  auto version = xcbOwned(
      xcb_randr_query_version_reply(x.get(), xcb_randr_query_version(x.get(), 1, 5), nullptr));
  if (!version || version->major_version < 1 ||
      (version->major_version == 1 && version->minor_version < 5))
    return whole;
  auto monitors = xcbOwned(xcb_randr_get_monitors_reply(
      x.get(), xcb_randr_get_monitors(x.get(), screen.root, 1), nullptr));
  if (!monitors) return whole;
  std::optional<QRect> primary;
  std::optional<QRect> first;
  for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem > 0;
       xcb_randr_monitor_info_next(&it)) {
    const QRect area(it.data->x, it.data->y, it.data->width, it.data->height);
    if (area.contains(corner)) return area;
    if (it.data->primary != 0 && !primary) primary = area;
    if (!first) first = area;
  }
  return primary.value_or(first.value_or(whole));
}

// The work area of the current virtual desktop, as the window manager publishes it.
std::optional<QRect> workArea(const X11Connection& x, xcb_window_t root) {
  const std::vector<std::uint32_t> areas = x.cardinals(root, x.atom("_NET_WORKAREA"));
  const std::vector<std::uint32_t> current = x.cardinals(root, x.atom("_NET_CURRENT_DESKTOP"));
  const std::size_t desktop = current.empty() ? 0 : current.front();
  if (areas.size() < 4 * (desktop + 1)) return std::nullopt;
  const std::uint32_t* a = &areas[4 * desktop];
  return QRect(static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[2]),
               static_cast<int>(a[3]));
}

// The window manager that says it runs, by the check window it names on the root window
// naming itself too; none when there is no window manager or a stale property.
bool windowManagerRuns(const X11Connection& x, xcb_window_t root) {
  const xcb_atom_t check = x.atom("_NET_SUPPORTING_WM_CHECK");
  const std::vector<std::uint32_t> named = x.cardinals(root, check, XCB_ATOM_WINDOW);
  if (named.empty()) return false;
  const std::vector<std::uint32_t> itself = x.cardinals(named.front(), check, XCB_ATOM_WINDOW);
  return !itself.empty() && itself.front() == named.front();
}

bool windowManagerSupports(const X11Connection& x, xcb_window_t root, xcb_atom_t feature) {
  const std::vector<std::uint32_t> supported =
      x.cardinals(root, x.atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
  return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

// Asks the window manager how large the frame of a normal window will be, with a window of
// our own that is never mapped; nothing when it does not answer in time.
std::optional<QMargins> askFrameExtents(const X11Connection& x, const xcb_screen_t& screen,
                                        QSize size) {
  const xcb_atom_t request = x.atom("_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = x.atom("_NET_FRAME_EXTENTS");
  if (!windowManagerSupports(x, screen.root, request)) return std::nullopt;
  const xcb_window_t window = xcb_generate_id(x.get());
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, window, screen.root, 0, 0,
                    static_cast<std::uint16_t>(size.width()),
                    static_cast<std::uint16_t>(size.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  xcb_send_event(x.get(), 0, screen.root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(x.get());

  std::optional<QMargins> frame;
  QElapsedTimer waited;
  waited.start();
  pollfd input{xcb_get_file_descriptor(x.get()), POLLIN, 0};
  while (!frame && waited.elapsed() < kFrameAnswerLimitMs) {
    auto event = xcbOwned(xcb_poll_for_event(x.get()));
    if (!event) {
      if (xcb_connection_has_error(x.get()) != 0) break;
      poll(&input, 1, static_cast<int>(kFrameAnswerLimitMs - waited.elapsed()));
      continue;
    }
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
    if (change->atom != extents) continue;
    const std::vector<std::uint32_t> sides = x.cardinals(window, extents);
    if (sides.size() == 4)
      frame = QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]),
                       static_cast<int>(sides[1]), static_cast<int>(sides[3]));
  }
  xcb_destroy_window(x.get(), window);
  xcb_flush(x.get());
  return frame;
}

// Qt draws at Xft.dpi / 96 device pixels per pixel when the desktop sets Xft.dpi.
double qtRatio(const X11Connection& x, const xcb_screen_t& screen) {
  double ratio = 1.0;
  const QByteArray resources = x.text(screen.root, XCB_ATOM_RESOURCE_MANAGER);
  for (const QByteArray& line : resources.split('\n')) {
    if (!line.startsWith("Xft.dpi:")) continue;
    bool ok = false;
    const double dpi = line.mid(static_cast<int>(std::strlen("Xft.dpi:"))).trimmed().toDouble(&ok);
    if (ok && dpi > 0) ratio = dpi / kBaseDpi;
  }
  return ratio;
}

}  // namespace

X11Desktop::X11Desktop(const char* displayName)
    : connection_(std::make_unique<X11Connection>(displayName)) {}

X11Desktop::~X11Desktop() = default;

std::optional<Desktop> X11Desktop::read(QPoint corner) const {
  const X11Connection& x = *connection_;
  if (!x.ok()) return std::nullopt;
  const xcb_screen_t* screen = x.screen();
  if (screen == nullptr) return std::nullopt;
  Desktop desktop;
  desktop.monitor = monitorAt(x, *screen, corner);
  desktop.available = desktop.monitor;
  if (const auto area = workArea(x, screen->root); area && area->intersects(desktop.monitor))
    desktop.available = area->intersected(desktop.monitor);
  desktop.ratio = qtRatio(x, *screen);
  if (windowManagerRuns(x, screen->root)) {
    if (const auto frame = askFrameExtents(x, *screen, desktop.monitor.size() / 2))
      desktop.frame = *frame;
  }
  return desktop;
}

}  // namespace ui::qt
