// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound settings read from a real X server (run under tests/e2e/with-xvfb), where this
// test plays the desktop's settings manager: it owns the settings selection and publishes
// the settings on its window; and from a display that refuses the game.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "ui/qt/sound/DesktopSoundSettings.h"

namespace {

using ui::qt::DesktopSoundSettings;
using ui::qt::SoundSettings;

// The settings property in the least significant byte first order: an integer and a string.
std::vector<std::uint8_t> settingsProperty(std::int32_t eventSounds, const std::string& theme) {
  std::vector<std::uint8_t> out;
  auto card32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto padded = [&](const std::string& s) {
    out.insert(out.end(), s.begin(), s.end());
    while (out.size() % 4 != 0) out.push_back(0);
  };
  auto name = [&](std::uint8_t type, const std::string& n) {
    out.insert(out.end(), {type, 0, static_cast<std::uint8_t>(n.size()), 0});
    padded(n);
    card32(0);  // last changed
  };
  card32(0);  // byte order, then padding
  card32(1);  // serial
  card32(2);
  name(0, "Net/EnableEventSounds");
  card32(static_cast<std::uint32_t>(eventSounds));
  name(1, "Net/SoundThemeName");
  card32(static_cast<std::uint32_t>(theme.size()));
  padded(theme);
  return out;
}

// A settings manager of the test's own on the display.
class SettingsManager : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display: run under with-xvfb";
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    ASSERT_EQ(xcb_connection_has_error(connection_), 0);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    root_ = screens.data->root;
    selection_ = atom("_XSETTINGS_S" + std::to_string(screenNumber));
    property_ = atom("_XSETTINGS_SETTINGS");
  }
  void TearDown() override {
    if (connection_ != nullptr) xcb_disconnect(connection_);
  }

  xcb_atom_t atom(const std::string& name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
        nullptr);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
  }
  void publish(const std::vector<std::uint8_t>& bytes) {
    if (window_ == XCB_WINDOW_NONE) {
      window_ = xcb_generate_id(connection_);
      xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 1, 1, 0,
                        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, property_, property_, 8,
                        static_cast<std::uint32_t>(bytes.size()), bytes.data());
    xcb_set_selection_owner(connection_, window_, selection_, XCB_CURRENT_TIME);
    // A manager that takes the selection announces itself to the root window.
    xcb_client_message_event_t announcement{};
    announcement.response_type = XCB_CLIENT_MESSAGE;
    announcement.format = 32;
    announcement.window = root_;
    announcement.type = atom("MANAGER");
    announcement.data.data32[0] = XCB_CURRENT_TIME;
    announcement.data.data32[1] = selection_;
    announcement.data.data32[2] = window_;
    xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&announcement));
    sync();
  }
  void goAway() {
    xcb_destroy_window(connection_, window_);  // the selection loses its owner with it
    window_ = XCB_WINDOW_NONE;
    sync();
  }
  void sync() {
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_window_t window_ = XCB_WINDOW_NONE;
  xcb_atom_t selection_ = XCB_ATOM_NONE;
  xcb_atom_t property_ = XCB_ATOM_NONE;
};

// A change reaches the reader as an event from the server, a moment after the manager made
// it: reads until the settings are `expected`, for two seconds at most.
SoundSettings readOnceChanged(DesktopSoundSettings& desktop, const SoundSettings& expected) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  SoundSettings seen = desktop.read();
  while (!(seen == expected) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    seen = desktop.read();
  }
  return seen;
}

TEST_F(SettingsManager, TheSettingsFollowTheManagerAndTheDefaultsStandWithoutOne) {
  DesktopSoundSettings desktop;
  EXPECT_EQ(desktop.read(), (SoundSettings{true, "freedesktop"})) << "no manager yet";

  publish(settingsProperty(0, "ubuntu"));
  EXPECT_EQ(readOnceChanged(desktop, {false, "ubuntu"}), (SoundSettings{false, "ubuntu"}))
      << "a manager that came";

  publish(settingsProperty(1, "Yaru"));
  EXPECT_EQ(readOnceChanged(desktop, {true, "Yaru"}), (SoundSettings{true, "Yaru"}))
      << "changed while the game runs";

  publish({1, 2, 3});
  EXPECT_EQ(readOnceChanged(desktop, {true, "freedesktop"}), (SoundSettings{true, "freedesktop"}))
      << "a broken property";

  publish(settingsProperty(0, "ubuntu"));
  EXPECT_EQ(readOnceChanged(desktop, {false, "ubuntu"}), (SoundSettings{false, "ubuntu"}));
  goAway();
  EXPECT_EQ(readOnceChanged(desktop, {true, "freedesktop"}), (SoundSettings{true, "freedesktop"}))
      << "the manager has gone";
}

// While the test holds the server, any question to it waits: settings kept since they were
// read, a manager's or the defaults without one, come back at once.
TEST_F(SettingsManager, SettingsReadOnceAreKeptWithoutAskingTheServerAgain) {
  const auto readWhileTheServerIsHeld = [this](DesktopSoundSettings& desktop) {
    xcb_grab_server(connection_);
    sync();
    auto kept = std::async(std::launch::async, [&desktop] { return desktop.read(); });
    const bool answered = kept.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    xcb_ungrab_server(connection_);
    sync();
    EXPECT_TRUE(answered) << "the read asked the server";
    return kept.get();
  };
  DesktopSoundSettings desktop;
  ASSERT_EQ(desktop.read(), (SoundSettings{true, "freedesktop"}));
  EXPECT_EQ(readWhileTheServerIsHeld(desktop), (SoundSettings{true, "freedesktop"}));
  publish(settingsProperty(0, "ubuntu"));
  ASSERT_EQ(readOnceChanged(desktop, {false, "ubuntu"}), (SoundSettings{false, "ubuntu"}));
  EXPECT_EQ(readWhileTheServerIsHeld(desktop), (SoundSettings{false, "ubuntu"}));
}

// An X display that refuses every client, as one does a program without its authority: it
// counts the connections made to it and answers each with a failed setup.
class RefusingDisplay {
 public:
  RefusingDisplay() {
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // libxcb looks for display :N first at the abstract socket /tmp/.X11-unix/XN.
    for (number_ = 700; number_ < 800; ++number_) {
      const std::string path = "/tmp/.X11-unix/X" + std::to_string(number_);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::memcpy(address.sun_path + 1, path.data(), path.size());
      const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
      if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), length) == 0) break;
    }
    listen(listener_, 8);
    server_ = std::thread([this] { serve(); });
  }
  ~RefusingDisplay() {
    shutdown(listener_, SHUT_RDWR);
    server_.join();
    close(listener_);
  }
  std::string name() const { return ":" + std::to_string(number_); }
  int connections() const { return connections_; }

 private:
  void serve() {
    for (;;) {
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      ++connections_;
      // The client's setup request: byte order, protocol version, authorization lengths.
      std::array<std::uint8_t, 12> request{};
      if (recv(client, request.data(), request.size(), MSG_WAITALL) == 12) {
        const std::string reason = "refused by the test's display\n";
        std::vector<std::uint8_t> reply = {
            0, static_cast<std::uint8_t>(reason.size()),           11, 0, 0,
            0, static_cast<std::uint8_t>((reason.size() + 3) / 4), 0};
        reply.insert(reply.end(), reason.begin(), reason.end());
        reply.resize(8 + (reason.size() + 3) / 4 * 4);
        if (request[0] == 'B') std::swap(reply[6], reply[7]);  // lengths most significant first
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      }
      close(client);
    }
  }

  int listener_ = -1;
  int number_ = 0;
  std::atomic<int> connections_{0};
  std::thread server_;
};

TEST(RefusedDisplay, TheSettingsReaderAsksOnceAndThenKeepsTheDefaultsSilently) {
  RefusingDisplay display;
  const std::string ownDisplay = std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : "";
  setenv("DISPLAY", display.name().c_str(), 1);
  {
    DesktopSoundSettings desktop;
    for (int kill = 0; kill < 5; ++kill)
      EXPECT_EQ(desktop.read(), (SoundSettings{true, "freedesktop"}));
  }
  setenv("DISPLAY", ownDisplay.c_str(), 1);
  EXPECT_EQ(display.connections(), 1);
}

}  // namespace
