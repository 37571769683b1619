// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Application.h"

namespace ui {

// The busy cursor over the window for as long as this lives: around an operation that keeps
// the window's thread from serving events for a while, such as reading a long score file.
// It is back to normal when the operation ends with an error too, before the error is shown.
class BusyCursor {
 public:
  explicit BusyCursor(Application& application) : backend_(application.backend()) {
    backend_.setBusy(true);
  }
  ~BusyCursor() { backend_.setBusy(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  Backend& backend_;
};

}  // namespace ui
