// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <semaphore>
#include <thread>

#include "ui/qt/sound/EventSounds.h"
#include "ui/qt/sound/SoundSettings.h"

class QObject;

namespace ui::qt {

// The bell the game rings on every kill: the sound theme's window-system bell, or the X bell
// where no sound can play. Sounds play on a thread of its own, so a kill never waits for one.
// Kept: a sound output answering 0.1 s late held kills 80 ms without it, timers at 93/s, not 100.
class DesktopBell {
 public:
  // `settings` is read on the bell's thread before each sound; `fallback` runs on the thread
  // that made the bell. After a sound failed, the rings of the next `holdOff` fall back at once
  // rather than look for a sound server anew.
  DesktopBell(std::unique_ptr<EventSounds> sounds, std::function<SoundSettings()> settings,
              std::function<void()> fallback,
              std::chrono::milliseconds holdOff = std::chrono::seconds(5));
  // Waits for a sound being started; rings not yet played are dropped.
  ~DesktopBell();
  DesktopBell(const DesktopBell&) = delete;
  DesktopBell& operator=(const DesktopBell&) = delete;

  // One sound, from the thread that made the bell; never waits.
  void ring();

  // What became of the rings so far.
  struct Counts {
    long played = 0;    // a sound of the theme started
    long fellBack = 0;  // no sound could play, and the fallback was asked for
    long silent = 0;    // the desktop has event sounds switched off
  };
  Counts counts() const;

 private:
  void serve();
  void playOne();

  std::unique_ptr<EventSounds> sounds_;
  std::function<SoundSettings()> settings_;
  std::function<void()> fallback_;
  std::chrono::milliseconds holdOff_;
  std::optional<std::chrono::steady_clock::time_point> failedAt_;  // the bell's thread's
  std::unique_ptr<QObject> home_;  // lives on the ringing thread; the fallback is posted to it

  // Rings not yet taken by the bell's thread. A semaphore, not a lock: the bell's thread
  // runs at low priority, and the game's thread must never wait for it to let go of one.
  std::counting_semaphore<> rings_{0};
  std::atomic<bool> stopping_{false};
  std::atomic<long> played_{0}, fellBack_{0}, silent_{0};

  std::thread player_;  // last: it starts once everything it uses is made
};

// The bell of a desktop: libcanberra, the desktop's sound settings, and the X bell.
std::unique_ptr<DesktopBell> makeDesktopBell();

}  // namespace ui::qt
