// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Component.h"
#include "ui/Geometry.h"

namespace ui {

// An element with a place on the window. Setting a property that changes what the window
// shows tells the owning form, which asks the backend to repaint the rectangles concerned.
class Control : public Component {
 public:
  enum class Kind { Image, Label, Memo, CheckBox };

  Control(Form& owner, std::string name, Kind kind, Rect bounds, bool visible)
      : Component(owner, std::move(name)), kind_(kind), bounds_(bounds), visible_(visible) {}

  Kind kind() const { return kind_; }
  // Windowed elements have a window of their own and always lie above the graphic ones.
  bool isWindowed() const { return kind_ == Kind::Memo || kind_ == Kind::CheckBox; }

  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  bool Visible() const { return visible_; }
  bool Enabled() const { return enabled_; }
  const Rect& bounds() const { return bounds_; }

  void setLeft(int left) { setBounds({left, bounds_.top, bounds_.width, bounds_.height}); }
  void setTop(int top) { setBounds({bounds_.left, top, bounds_.width, bounds_.height}); }
  void setVisible(bool visible);
  void Show() { setVisible(true); }
  void Hide() { setVisible(false); }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  void setOnClick(Handler handler) { onClick_ = std::move(handler); }
  const Handler& onClick() const { return onClick_; }

 protected:
  void setBounds(const Rect& bounds);
  // Tells the form that what this element shows inside its rectangle has changed.
  void contentChanged();

 private:
  Kind kind_;
  Rect bounds_;
  bool visible_;
  bool enabled_ = true;
  Handler onClick_;
};

}  // namespace ui
