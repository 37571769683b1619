// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints a trace of one scripted busy game on the tests' scripted backend: every timer
// enabled, disabled and ticked, every change of an element (position, size, visibility,
// caption, memo lines, tick), every beep, prompt and message box, in the order the backend
// sees them. The script clicks by window position and ticks the timers in definition order,
// so it names no element: two versions of the game that differ only in their names print
// the same trace apart from the names. Usage: trace_game [steps] > trace.txt (run it in an
// empty folder: the game writes its score file there).
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/GameWindow.h"
#include "tests/support/ScriptedBackend.h"
#include "ui/CheckBox.h"
#include "ui/Label.h"
#include "ui/Memo.h"

namespace {

using testing_support::ScriptedBackend;

// What an element shows, as one line per property.
std::map<std::string, std::string> describe(const ui::Control& c) {
  std::map<std::string, std::string> d;
  d["left"] = std::to_string(c.Left());
  d["top"] = std::to_string(c.Top());
  d["width"] = std::to_string(c.Width());
  d["height"] = std::to_string(c.Height());
  d["visible"] = c.Visible() ? "yes" : "no";
  if (const auto* label = dynamic_cast<const ui::TLabel*>(&c)) d["caption"] = label->Caption();
  if (const auto* box = dynamic_cast<const ui::TCheckBox*>(&c))
    d["checked"] = box->Checked() ? "yes" : "no";
  if (const auto* memo = dynamic_cast<const ui::TMemo*>(&c)) {
    std::string lines;
    for (const std::string& line : memo->lines()) lines += "[" + line + "]";
    d["lines"] = lines;
  }
  return d;
}

// Passes every call to the scripted backend and prints it, each preceded by the element
// changes since the last call.
class TracingBackend : public ScriptedBackend {
 public:
  std::ostream& out = std::cout;
  ui::Form* form = nullptr;

  void flush() {
    if (form == nullptr) return;
    for (const ui::Control* c : form->controls()) {
      auto now = describe(*c);
      auto& before = state_[c->name()];
      for (const auto& [property, value] : now)
        if (before[property] != value)
          out << c->name() << "." << property << " = " << value << "\n";
      before = std::move(now);
    }
  }

  void timerEnabledChanged(ui::TTimer& timer) override {
    flush();
    out << (timer.Enabled() ? "enable " : "disable ") << timer.name() << "\n";
    ScriptedBackend::timerEnabledChanged(timer);
  }
  void invalidate(const ui::Rect& area) override {
    flush();
    ScriptedBackend::invalidate(area);
  }
  void windowedChanged(ui::Control& control) override {
    flush();
    ScriptedBackend::windowedChanged(control);
  }
  ui::Size textExtent(const ui::Font& font, const std::string& text) override {
    flush();
    return ScriptedBackend::textExtent(font, text);
  }
  std::string inputBox(const std::string& caption, const std::string& prompt,
                       const std::string& preset) override {
    flush();
    out << "input box " << caption << " / " << prompt << " / " << preset << "\n";
    const std::string answer = ScriptedBackend::inputBox(caption, prompt, preset);
    flush();
    out << "input box answered " << answer << "\n";
    return answer;
  }
  void messageBox(const std::string& caption, const std::string& text,
                  ui::MessageIcon icon) override {
    flush();
    out << "message box " << caption << " / " << text << "\n";
    ScriptedBackend::messageBox(caption, text, icon);
  }
  void beep() override {
    flush();
    out << "beep\n";
    ScriptedBackend::beep();
  }
  // Every third pass of a kill's wait, every enabled timer ticks once inside it.
  void processMessages() override {
    flush();
    out << "pump " << clock << "\n";
    if (++pumps_ % 3 == 0) post([this] { tickAll(); });
    ScriptedBackend::processMessages();
  }
  void tickAll() {
    for (ui::TTimer* timer : form->timers()) {
      if (!timer->Enabled()) continue;
      flush();
      out << "tick " << timer->name() << "\n";
      form->fireTimer(*timer);
    }
  }
  void clickAt(int x, int y, const char* what) {
    flush();
    out << "click " << what << " at " << x << "," << y << "\n";
    testing_support::click(*form, x, y);
    flush();
  }

 private:
  std::map<std::string, std::map<std::string, std::string>> state_;
  long pumps_ = 0;
};

struct Place {
  int x, y;
  const char* what;
};
constexpr Place kStart{520, 130, "START"};
constexpr Place kContinue{515, 455, "continue"};
constexpr Place kPause{30, 630, "pause"};
constexpr Place kPlay{115, 630, "play"};
constexpr Place kCannons[] = {
    {200, 120, "cannon 1"}, {200, 260, "cannon 2"}, {200, 400, "cannon 3"}, {200, 540, "cannon 4"}};
constexpr Place kHighscores{450, 240, "HIGHSCORES"};
constexpr Place kClearScores{460, 460, "clear scores"};
constexpr Place kYes{360, 300, "YES"};
constexpr Place kGo{440, 410, "GO!"};
constexpr Place kBack{500, 520, "BACK"};

}  // namespace

int main(int argc, char** argv) {
  const long steps = argc > 1 ? std::stol(argv[1]) : 20000;
  TracingBackend backend;
  for (int i = 0; i < 1000; ++i)
    backend.answerInput(i % 2 ? std::optional<std::string>("Trace") : std::nullopt,
                        [&backend] { backend.tickAll(); });
  ui::Application app(backend, "carrots");
  auto form = std::make_unique<carrots::GameWindow>(app);
  backend.form = form.get();
  backend.flush();
  backend.out << "--- started\n";
  auto click = [&](const Place& p) { backend.clickAt(p.x, p.y, p.what); };

  auto board = [&] {
    click(kHighscores);
    click(kClearScores);
    click(kYes);
    click(kGo);
    click(kBack);
    click(kHighscores);
    click(kBack);
  };
  board();
  click(kStart);
  for (long s = 0; s < steps; ++s) {
    backend.out << "step " << s << "\n";
    if (s % 40 == 0) click(kCannons[(s / 40) % 4]);
    if (s % 50 == 25) click(kPlay);
    if (s % 997 == 0) click(kPause);
    if (s % 300 == 150) {
      click(kContinue);
      click(kStart);
    }
    if (s % 13 == 3 && s > steps / 2 && s < steps * 7 / 10) click(kCannons[(s / 13) % 4]);
    backend.tickAll();
  }
  // No more firing and no new game: the bunnies reach the carrots and the menu returns.
  for (long s = 0; s < 3000; ++s) {
    if (s % 50 == 25) click(kPlay);
    backend.tickAll();
  }
  board();
  backend.flush();
  backend.out << "--- beeps " << backend.beeps << ", prompts " << backend.inputs.size() << "\n";
  return 0;
}
