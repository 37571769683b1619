// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/Backend.h"

namespace ui {

class Error;

// The program's title: the program file's name without its folder and without everything
// from its first full stop on, decoded from the system's encoding (or the one named) into
// the game's Windows-1252 text, every letter after the first in lower case.
std::string applicationTitle(const std::string& programPath);
std::string applicationTitle(const std::string& programPath, const char* encoding);

// The default error display's text: the message, with a full stop appended when its last
// character's code is greater than that of the full stop.
std::string errorDisplayText(const std::string& message);

// The application object: title, the one dispatch point for every handler, and the modal
// boxes, clock, beep and event pumping that the game uses.
class Application {
 public:
  Application(Backend& backend, std::string title) : backend_(backend), title_(std::move(title)) {}

  Backend& backend() { return backend_; }

  // Runs a handler; an error escaping it ends the handler there and is shown by the
  // default error display, after which the caller goes on.
  void dispatch(const std::function<void()>& handler);
  void showError(const Error& error);

  // True while one of the boxes below is open: it takes the player's keys and clicks.
  bool modalBoxOpen() const { return openBoxes_ > 0; }

  void Terminate() { backend_.terminate(); }
  void ProcessMessages() { backend_.processMessages(); }
  // The same for a wait that ends when tickCount() reads `end`: the backend is called just as
  // by ProcessMessages and may read the end here, so that with nothing pending it sleeps
  // until an event or the end instead of waking to look.
  void ProcessMessagesUntil(std::uint32_t end) {
    const PumpEnd scope(*this, end);
    backend_.processMessages();
  }
  // The end of the innermost wait that is handling events now, if any.
  std::optional<std::uint32_t> pumpEnd() const { return pumpEnd_; }
  std::uint32_t tickCount() { return backend_.tickCount(); }
  void beep() { backend_.beep(); }
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& preset) {
    const OpenBox open(*this);
    return backend_.inputBox(caption, prompt, preset);
  }
  // The program's own message: the title as caption, one OK button.
  void ShowMessage(const std::string& text) {
    const OpenBox open(*this);
    backend_.messageBox(title_, text, MessageIcon::None);
  }

 private:
  // Counts a modal box as open for as long as it lives; boxes can open inside boxes.
  class OpenBox {
   public:
    explicit OpenBox(Application& application) : application_(application) {
      ++application_.openBoxes_;
    }
    ~OpenBox() { --application_.openBoxes_; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

   private:
    Application& application_;
  };

  // Names a wait's end for as long as it lives; waits nest.
  class PumpEnd {
   public:
    PumpEnd(Application& application, std::uint32_t end)
        : application_(application), outer_(application.pumpEnd_) {
      application_.pumpEnd_ = end;
    }
    ~PumpEnd() { application_.pumpEnd_ = outer_; }
    PumpEnd(const PumpEnd&) = delete;
    PumpEnd& operator=(const PumpEnd&) = delete;

   private:
    Application& application_;
    std::optional<std::uint32_t> outer_;
  };

  Backend& backend_;
  std::string title_;
  int openBoxes_ = 0;
  std::optional<std::uint32_t> pumpEnd_;
};

}  // namespace ui
