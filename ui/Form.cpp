// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Form.h"

#include "ui/CheckBox.h"
#include "ui/Timer.h"

namespace ui {

// Turns the backend's mouse, key, activation and timer reports into handler calls, which go
// through application_.dispatch, and hands changes of elements back to the backend. A press
// remembers the element it hit in pressed_, and the release then decides whether that element is
// clicked. Lookup by name gives the first match in definition order, or null.
Component* Form::findComponent(const std::string& name) const {
  for (const auto& component : components_)
    if (component->name() == name) return component.get();
  return nullptr;
}

std::vector<const Control*> Form::paintList(const Rect& area) const {
  std::vector<const Control*> list;
  for (const Control* control : controls_)
    if (!control->isWindowed() && control->Visible() && control->bounds().intersects(area))
      list.push_back(control);
  return list;
}

// Windowed elements are searched first because they lie above the graphic ones, and each search
// runs backwards so that the last drawn wins. A disabled graphic element lets the press through to
// what lies beneath it.
Control* Form::elementAt(int x, int y) const {
  // Reverse iterators rather than views::reverse, which clang-tidy's clang cannot read in
  // this standard library.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    Control* control = *it;
    if (control->isWindowed() && control->Visible() && control->bounds().contains(x, y))
      return control;
  }
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    Control* control = *it;
    if (!control->isWindowed() && control->Visible() && control->Enabled() &&
        control->bounds().contains(x, y))
      return control;
  }
  return nullptr;
}

void Form::mousePress(int x, int y, bool doubleClick) {
  pressed_ = doubleClick ? nullptr : elementAt(x, y);
}

void Form::mouseRelease(int x, int y) {
  Control* target = pressed_;
  // Forgotten before the handler runs, so a nested event loop inside it starts with no press
  // pending.
  pressed_ = nullptr;
  if (target == nullptr || !target->bounds().contains(x, y)) return;
  click(*target);
}

void Form::performClick(Control& control) {
  if (control.Visible() && control.Enabled()) click(control);
}

void Form::click(Control& target) {
  if (target.kind() == Control::Kind::CheckBox) static_cast<TCheckBox&>(target).toggle();
  application_.dispatch(target.onClick());
}

void Form::keyPress(Key key, const Control* focused) {
  if (focused != nullptr || application_.modalBoxOpen() || !onKeyPress_) return;
  application_.dispatch([this, key] { onKeyPress_(key); });
}

void Form::windowDeactivated() {
  if (wasActive_) application_.dispatch(onDeactivate_);
}

void Form::fireTimer(TTimer& timer) {
  if (timer.Enabled()) application_.dispatch(timer.onTimer());
}

void Form::controlChanged(Control& control, const Rect& oldBounds) {
  if (control.isWindowed()) {
    backend().windowedChanged(control);
    return;
  }
  // Joins the old and new places, so that a move also repaints the spot left behind: parts 10 wide
  // at left 0 and 50 become one 60 wide.
  backend().invalidate(backend()
                           .drawnPart(control, oldBounds)
                           .united(backend().drawnPart(control, control.bounds())));
}

}  // namespace ui
