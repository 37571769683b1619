// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TracingBackend.h"

#include <utility>

#include "ui/CheckBox.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/Timer.h"

namespace testing_support {
namespace {

// What an element shows, as one entry per property.
std::map<std::string, std::string> describe(const ui::Control& c) {
  std::map<std::string, std::string> d;
  d["left"] = std::to_string(c.Left());
  d["top"] = std::to_string(c.Top());
  d["width"] = std::to_string(c.Width());
  d["height"] = std::to_string(c.Height());
  d["visible"] = c.Visible() ? "yes" : "no";
  // Only these three kinds add an entry of their own; any other element is traced by position,
  // size and visibility alone.
  if (const auto* label = dynamic_cast<const ui::TLabel*>(&c)) d["caption"] = label->Caption();
  if (const auto* box = dynamic_cast<const ui::TCheckBox*>(&c))
    d["checked"] = box->Checked() ? "yes" : "no";
  if (const auto* memo = dynamic_cast<const ui::TMemo*>(&c)) {
    std::string lines;
    // The brackets keep line breaks visible: lines "a" and "b" give "[a][b]", and one empty line
    // gives "[]", unlike an empty memo.
    for (const std::string& line : memo->lines()) lines += "[" + line + "]";
    d["lines"] = lines;
  }
  return d;
}

}  // namespace

// Compares each element with its state at the last call, kept by name, so two elements sharing a
// name would overwrite each other's state. A property not seen before counts as empty: the first
// call writes "left = 0" but leaves out an empty caption.
void TracingBackend::flush() {
  if (form == nullptr) return;
  for (const ui::Control* c : form->controls()) {
    auto now = describe(*c);
    auto& before = state_[c->name()];
    for (const auto& [property, value] : now)
      if (before[property] != value) out << c->name() << "." << property << " = " << value << "\n";
    before = std::move(now);
  }
}

// The form must be set before the flush, which does nothing while it is null. Only the pointer is
// kept, so the form has to outlive its use here.
void TracingBackend::attach(ui::Form& shown) {
  form = &shown;
  playOnClock(shown);
  flush();
}

void TracingBackend::wake(std::uint32_t at) {
  flush();
  out << "wake " << at << "\n";
  ScriptedBackend::wake(at);
}

// Earlier changes are flushed first and the tick is written before the timer runs, so the
// handler's effects follow their cause in the trace.
void TracingBackend::fire(ui::TTimer& timer) {
  flush();
  out << "tick " << timer.name() << "\n";
  ScriptedBackend::fire(timer);
}

// Needs an attached form. The last flush puts the click's effects directly below it instead of
// leaving them until the next event.
void TracingBackend::clickAt(int x, int y, const char* what) {
  flush();
  out << "click " << what << " at " << x << "," << y << "\n";
  click(*form, x, y);
  flush();
}

void TracingBackend::timerEnabledChanged(ui::TTimer& timer) {
  flush();
  out << (timer.Enabled() ? "enable " : "disable ") << timer.name() << "\n";
  ScriptedBackend::timerEnabledChanged(timer);
}

// Adds no line of its own, but catches values in between: a left going 10, 20, 30 with a call
// after each step gives two lines, not one.
void TracingBackend::invalidate(const ui::Rect& area) {
  flush();
  ScriptedBackend::invalidate(area);
}

void TracingBackend::windowedChanged(ui::Control& control) {
  flush();
  ScriptedBackend::windowedChanged(control);
}

ui::Size TracingBackend::textExtent(const ui::Font& font, const std::string& text) {
  flush();
  return ScriptedBackend::textExtent(font, text);
}

std::string TracingBackend::inputBox(const std::string& caption, const std::string& prompt,
                                     const std::string& preset) {
  flush();
  out << "input box " << caption << " / " << prompt << " / " << preset << "\n";
  // Changes made while the box is open are flushed before the answer is written.
  const std::string answer = ScriptedBackend::inputBox(caption, prompt, preset);
  flush();
  out << "input box answered " << answer << "\n";
  return answer;
}

void TracingBackend::messageBox(const std::string& caption, const std::string& text,
                                ui::MessageIcon icon) {
  flush();
  out << "message box " << caption << " / " << text << "\n";
  ScriptedBackend::messageBox(caption, text, icon);
}

void TracingBackend::beep() {
  flush();
  out << "beep\n";
  ScriptedBackend::beep();
}

void TracingBackend::processMessages() {
  flush();
  out << "pump " << clock << "\n";
  ScriptedBackend::processMessages();
}

}  // namespace testing_support
