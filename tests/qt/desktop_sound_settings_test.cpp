// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound settings read from a real X server (run under tests/e2e/with-xvfb), where this
// test plays the desktop's settings manager: it owns the settings selection and publishes
// the settings on its window.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/qt/DesktopSoundSettings.h"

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

TEST_F(SettingsManager, TheSettingsAreReadAnewEachTimeAndTheDefaultsStandWithoutAManager) {
  DesktopSoundSettings desktop;
  EXPECT_EQ(desktop.read(), (SoundSettings{true, "freedesktop"})) << "no manager yet";

  publish(settingsProperty(0, "ubuntu"));
  EXPECT_EQ(desktop.read(), (SoundSettings{false, "ubuntu"}));

  publish(settingsProperty(1, "Yaru"));
  EXPECT_EQ(desktop.read(), (SoundSettings{true, "Yaru"})) << "changed while the game runs";

  publish({1, 2, 3});
  EXPECT_EQ(desktop.read(), (SoundSettings{true, "freedesktop"})) << "a broken property";

  publish(settingsProperty(0, "ubuntu"));
  goAway();
  EXPECT_EQ(desktop.read(), (SoundSettings{true, "freedesktop"})) << "the manager has gone";
}

}  // namespace
