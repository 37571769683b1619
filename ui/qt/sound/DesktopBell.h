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

// The desktop's bell, which the game rings on every kill: the sound theme's window-system
// bell, or the X bell where no sound can be played. Playing happens on a thread of its own,
// since the first play may wait for the sound server to answer: ringing only leaves a note
// for that thread, and the game plays on at once.
class DesktopBell {
 public:
  // The sound settings are read on the bell's thread before each sound; the fallback runs
  // on the thread that made the bell. Once no sound could play (as where there is no sound
  // server), the rings within `holdOff` fall back at once: each would look for the server
  // anew, a connection tried and a thread started and stopped per kill.
  DesktopBell(std::unique_ptr<EventSounds> sounds, std::function<SoundSettings()> settings,
              std::function<void()> fallback,
              std::chrono::milliseconds holdOff = std::chrono::seconds(5));
  // Waits for a sound being started to get going; rings not yet played are dropped.
  ~DesktopBell();
  DesktopBell(const DesktopBell&) = delete;
  DesktopBell& operator=(const DesktopBell&) = delete;

  // One sound; to be called from the thread that made the bell. Never waits for the sound.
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
