// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Component.h"
#include "ui/Control.h"
#include "ui/Font.h"
#include "ui/Geometry.h"
#include "ui/Key.h"

namespace ui {

class TTimer;

// The window's own properties.
struct WindowProperties {
  std::string caption;
  Rect outer;  // frame and title bar included, in screen pixels
  Color color = Color::buttonFace();
  Font font;  // used by the windowed elements
  std::string icon;
};

// The window: owns its elements and timers in definition order, which is also the drawing
// order and, reversed, the order in which graphic elements are offered a click.
class Form {
 public:
  Form(Application& application, WindowProperties properties)
      : application_(application), properties_(std::move(properties)) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Application& application() { return application_; }
  Backend& backend() { return application_.backend(); }
  const WindowProperties& properties() const { return properties_; }

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto owned = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& component = *owned;
    components_.push_back(std::move(owned));
    if constexpr (std::is_base_of_v<Control, T>) controls_.push_back(&component);
    if constexpr (std::is_same_v<TTimer, T>) timers_.push_back(&component);
    return component;
  }

  template <class T>
  T& find(const std::string& name) const {
    if (auto* found = dynamic_cast<T*>(findComponent(name))) return *found;
    throw std::logic_error("the window has no element " + name + " of that kind");
  }

  const std::vector<Control*>& controls() const { return controls_; }
  const std::vector<TTimer*>& timers() const { return timers_; }

  // The visible graphic elements that meet the area, in drawing order.
  std::vector<const Control*> paintList(const Rect& area) const;
  // The element that takes a press at this point, or none (the window itself).
  Control* elementAt(int x, int y) const;

  // Left button routing: the handler runs when the button is released inside the rectangle
  // of the element that took the press. The second press of a double click runs nothing.
  void mousePress(int x, int y, bool doubleClick = false);
  void mouseRelease(int x, int y);
  // Runs an element's click handler as a click on it would, if the element is shown and
  // takes clicks: for keys that stand for clicks.
  void performClick(Control& control);

  // A key pressed while `focused` has the keyboard focus (none: the window itself). The
  // backend reports presses only, never releases or the repeats of a held key. The key
  // handler hears nothing while a modal box is open, which keeps its own keys, or while a
  // windowed element has the focus: the text box and the tick boxes take their keys.
  void keyPress(Key key, const Control* focused = nullptr);
  void setOnKeyPress(std::function<void(Key)> handler) { onKeyPress_ = std::move(handler); }

  // The window became the active window, or stopped being it: another window took the
  // focus, or the window was minimised. The deactivation handler runs only for a window that
  // has been active before: one that never had the focus was never in front of the player.
  void windowActivated() { wasActive_ = true; }
  void windowDeactivated();
  void setOnDeactivate(Component::Handler handler) { onDeactivate_ = std::move(handler); }

  // Runs a timer's handler through the dispatch point, if the timer is enabled.
  void fireTimer(TTimer& timer);

  // Called by the elements when what they show changes.
  void controlChanged(Control& control, const Rect& oldBounds);

 private:
  Component* findComponent(const std::string& name) const;

  Application& application_;
  WindowProperties properties_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Control*> controls_;
  std::vector<TTimer*> timers_;
  Control* pressed_ = nullptr;
  std::function<void(Key)> onKeyPress_;
  Component::Handler onDeactivate_;
  bool wasActive_ = false;

  void click(Control& target);
};

}  // namespace ui
