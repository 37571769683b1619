// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/sound/DesktopBell.h"

#include <pthread.h>
#include <sched.h>

#include <QApplication>
#include <QObject>

#include "ui/qt/sound/CanberraSounds.h"
#include "ui/qt/sound/DesktopSoundSettings.h"

namespace ui::qt {
namespace {

// The sound theme's name for the bell of the window system, and the general bell it falls
// back on.
constexpr const char* kWindowSystemBell = "bell-window-system";
constexpr const char* kBell = "bell";

}  // namespace

DesktopBell::DesktopBell(std::unique_ptr<EventSounds> sounds,
                         std::function<SoundSettings()> settings, std::function<void()> fallback,
                         std::chrono::milliseconds holdOff)
    : sounds_(std::move(sounds)),
      settings_(std::move(settings)),
      fallback_(std::move(fallback)),
      holdOff_(holdOff),
      home_(std::make_unique<QObject>()),
      // Started now rather than by the first kill, which then only has to wake it.
      player_([this] { serve(); }) {}

DesktopBell::~DesktopBell() {
  stopping_ = true;
  rings_.release();
  player_.join();
}

void DesktopBell::ring() {
  rings_.release();
}

DesktopBell::Counts DesktopBell::counts() const {
  return {played_.load(), fellBack_.load(), silent_.load()};
}

void DesktopBell::serve() {
  // A ring wakes this thread from the game's thread; as a batch thread it does not take the
  // processor from the game's thread on waking, but waits its turn. The game's timers matter
  // more than a bell a millisecond sooner. The sound library's own threads, started from
  // here, inherit this.
  const sched_param noPriority{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &noPriority);
  for (;;) {
    rings_.acquire();
    if (stopping_) return;
    playOne();
  }
}

void DesktopBell::playOne() {
  const SoundSettings settings = settings_();
  if (!settings.eventSounds) {
    ++silent_;
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  auto result = EventSounds::Result::Failed;
  if (!failedAt_ || now - *failedAt_ >= holdOff_) {
    failedAt_.reset();
    result = sounds_->play(kWindowSystemBell, settings.themeName);
    if (result == EventSounds::Result::NotInTheme)
      result = sounds_->play(kBell, settings.themeName);
    if (result == EventSounds::Result::Failed) failedAt_ = now;
  }
  switch (result) {
    case EventSounds::Result::Started:
      ++played_;
      break;
    case EventSounds::Result::SwitchedOff:
      ++silent_;
      break;
    case EventSounds::Result::NotInTheme:
    case EventSounds::Result::Failed:
      // No error for the player: a bell that cannot sound is not worth a box. The X bell
      // belongs to the user-interface thread.
      QMetaObject::invokeMethod(home_.get(), fallback_, Qt::QueuedConnection);
      ++fellBack_;
      break;
  }
}

std::unique_ptr<DesktopBell> makeDesktopBell() {
  auto settings = std::make_shared<DesktopSoundSettings>();
  return std::make_unique<DesktopBell>(
      std::make_unique<CanberraSounds>(), [settings] { return settings->read(); },
      [] { QApplication::beep(); });
}

}  // namespace ui::qt
