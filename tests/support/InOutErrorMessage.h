// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

#include "ui/Errors.h"

namespace testing_support {

// The message of the input/output error that `operation` raises, empty when it raises none.
inline std::string messageOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const ui::InOutError& error) {
    return error.what();
  }
  return "";
}

}  // namespace testing_support
