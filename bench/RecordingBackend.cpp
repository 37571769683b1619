// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/RecordingBackend.h"

#include "bench/ProcessStats.h"

namespace bench {
namespace {

// Sits between the form and the real backend, logging timer events on the way through. watchTimers
// gives each timer a log index and wraps its handler, so it has to run after the handlers are
// bound. While a handler pumps messages or shows a prompt, other ticks can nest inside it; the
// depth counter and two flags turn such a stretch into one wait, charged to the outermost handler.
TickLog::Kind kindOf(const std::string& timerName) {
  if (timerName == "gameTimer") return TickLog::Kind::GameTick;
  if (timerName.ends_with("ShotTimer")) return TickLog::Kind::Shot;
  return TickLog::Kind::Bunny;
}

}  // namespace

void RecordingBackend::watchTimers(ui::Form& form) {
  for (ui::TTimer* timer : form.timers()) {
    const int index = log_.addTimer(timer->name(), kindOf(timer->name()));
    index_[timer] = index;
    // A timer already running gets no change notice, so its start is logged here.
    if (timer->Enabled()) log_.enabled(index, true, monotonicNs());
    // The bound handler is copied into the capture before the wrapper replaces it.
    timer->setOnTimer([this, index, handler = timer->onTimer()] {
      const std::int64_t start = monotonicNs();
      log_.ticked(index, start);
      const bool outermost = handlerDepth_++ == 0;
      if (outermost) outerHandlerPumped_ = outerHandlerPrompted_ = false;
      // A destructor does the closing work, so the depth is restored even if the handler throws.
      struct Leave {
        RecordingBackend& self;
        bool outermost;
        std::int64_t start;
        ~Leave() {
          --self.handlerDepth_;
          if (!outermost) return;
          // Prompt is tested first: a handler that both pumped and prompted is logged as a prompt
          // wait.
          if (self.outerHandlerPrompted_)
            self.log_.waited(TickLog::WaitKind::Prompt, start, monotonicNs());
          else if (self.outerHandlerPumped_)
            self.log_.waited(TickLog::WaitKind::Kill, start, monotonicNs());
        }
      } leave{*this, outermost, start};
      handler();
    });
  }
}

void RecordingBackend::timerEnabledChanged(ui::TTimer& timer) {
  if (const auto found = index_.find(&timer); found != index_.end())
    log_.enabled(found->second, timer.Enabled(), monotonicNs());
  real_.timerEnabledChanged(timer);
}

std::string RecordingBackend::inputBox(const std::string& caption, const std::string& prompt,
                                       const std::string& preset) {
  outerHandlerPrompted_ = true;
  return real_.inputBox(caption, prompt, preset);
}

void RecordingBackend::messageBox(const std::string& caption, const std::string& text,
                                  ui::MessageIcon icon) {
  outerHandlerPrompted_ = true;
  real_.messageBox(caption, text, icon);
}

void RecordingBackend::processMessages() {
  outerHandlerPumped_ = true;
  real_.processMessages();
}

}  // namespace bench
