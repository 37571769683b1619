// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "bench/ProcessStats.h"
#include "bench/TickLog.h"
#include "ui/Backend.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace bench {

// Passes every call of the game through to the real backend and notes in a TickLog what
// the pace benchmark needs: timers enabled and disabled, each tick, and the handlers that
// waited (pumped events, or held a modal prompt open) while other timers ticked. The game's
// code is not touched: ticks are seen by wrapping each timer's bound handler.
class RecordingBackend : public ui::Backend {
 public:
  RecordingBackend(ui::Backend& real, TickLog& log) : real_(real), log_(log) {}

  // Wraps the handler of every timer of the form, which must use this backend.
  void watchTimers(ui::Form& form);

  void timerEnabledChanged(ui::TTimer& timer) override;
  void invalidate(const ui::Rect& area) override { real_.invalidate(area); }
  ui::Rect drawnPart(const ui::Control& control, const ui::Rect& bounds) override {
    return real_.drawnPart(control, bounds);
  }
  void windowedChanged(ui::Control& control) override { real_.windowedChanged(control); }
  ui::Size textExtent(const ui::Font& font, const std::string& text) override {
    return real_.textExtent(font, text);
  }
  std::string inputBox(const std::string& caption, const std::string& prompt,
                       const std::string& preset) override;
  void messageBox(const std::string& caption, const std::string& text,
                  ui::MessageIcon icon) override;
  void setBusy(bool busy) override { real_.setBusy(busy); }
  // Every kill beeps once; how long the game's thread spends in it is noted.
  void beep() override {
    ++beeps_;
    const std::int64_t start = monotonicNs();
    real_.beep();
    beepNs_.push_back(monotonicNs() - start);
  }
  long beeps() const { return beeps_; }
  const std::vector<std::int64_t>& beepTimesNs() const { return beepNs_; }
  std::uint32_t tickCount() override { return real_.tickCount(); }
  void processMessages() override;
  void terminate() override { real_.terminate(); }

 private:
  ui::Backend& real_;
  TickLog& log_;
  std::unordered_map<const ui::TTimer*, int> index_;
  long beeps_ = 0;
  std::vector<std::int64_t> beepNs_;
  int handlerDepth_ = 0;
  bool outerHandlerPumped_ = false;
  bool outerHandlerPrompted_ = false;
};

}  // namespace bench
