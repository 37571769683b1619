// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

namespace ui {

class Form;

// Anything the window owns by name: its elements and its timers.
class Component {
 public:
  using Handler = std::function<void()>;

  Component(Form& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::string& name() const { return name_; }
  Form& owner() const { return owner_; }

 private:
  Form& owner_;
  std::string name_;
};

}  // namespace ui
