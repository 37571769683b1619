// SPDX-FileCopyrightText: 2027 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace ui::qt {

// What libxcb hands over (a reply, an event, an error) is the caller's, to be freed with free().
struct XcbFree {
  void operator()(void* owned) const { std::free(owned); }
};
template <typename T>
using XcbOwned = std::unique_ptr<T, XcbFree>;

template <typename T>
XcbOwned<T> xcbOwned(T* raw) {
  return XcbOwned<T>(raw);
}

// Waits for the reply to `cookie`. An error that comes instead is dropped here: otherwise it
// would wait in the connection's event queue, unread, for as long as the connection lives.
template <typename Reply, typename Cookie>
XcbOwned<Reply> xcbReply(xcb_connection_t* connection, Cookie cookie,
                         Reply* (*wait)(xcb_connection_t*, Cookie, xcb_generic_error_t**)) {
  xcb_generic_error_t* error = nullptr;
  XcbOwned<Reply> answer(wait(connection, cookie, &error));
  std::free(error);
  return answer;
}

}  // namespace ui::qt
