// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Unit1.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

using namespace std::string_view_literals;

#include "app/FormDefinition.h"

namespace carrots {
namespace {

using HandlerMethod = void (TForm1::*)();

// Handlers by the names the window's definition uses for them.
constexpr std::array<std::pair<std::string_view, HandlerMethod>, 26> kHandlers = {{
    {"Label1Click", &TForm1::Label1Click},
    {"button1Click", &TForm1::button1Click},
    {"button2Click", &TForm1::button2Click},
    {"button3Click", &TForm1::button3Click},
    {"button4Click", &TForm1::button4Click},
    {"Timershoot1Timer", &TForm1::Timershoot1Timer},
    {"Timershoot2Timer", &TForm1::Timershoot2Timer},
    {"Timershoot3Timer", &TForm1::Timershoot3Timer},
    {"Timershoot4Timer", &TForm1::Timershoot4Timer},
    {"Timergegner1Timer", &TForm1::Timergegner1Timer},
    {"Timergegner2Timer", &TForm1::Timergegner2Timer},
    {"Timergegner3Timer", &TForm1::Timergegner3Timer},
    {"Timergegner4Timer", &TForm1::Timergegner4Timer},
    {"Timergegner11Timer", &TForm1::Timergegner11Timer},
    {"Timergegner21Timer", &TForm1::Timergegner21Timer},
    {"Timergegner31Timer", &TForm1::Timergegner31Timer},
    {"Timergegner41Timer", &TForm1::Timergegner41Timer},
    {"formtimerTimer", &TForm1::formtimerTimer},
    {"Label6Click", &TForm1::Label6Click},
    {"Label4Click", &TForm1::Label4Click},
    {"Label5Click", &TForm1::Label5Click},
    {"Label11Click", &TForm1::Label11Click},
    {"Label12Click", &TForm1::Label12Click},
    {"Label13Click", &TForm1::Label13Click},
    {"Label15Click", &TForm1::Label15Click},
    {"Label17Click", &TForm1::Label17Click},
}};

// Searches the table from the top and compares whole names, with case. An unknown name throws
// rather than returning a null method, so the callers can use the result without a check. The
// table's size is written out: a row added without raising it does not compile, while a size too
// large would leave rows with an empty name and a null method.
HandlerMethod handlerNamed(std::string_view name) {
  for (const auto& [handlerName, method] : kHandlers)
    if (handlerName == name) return method;
  throw std::logic_error("the window names an unknown handler " + std::string(name));
}

}  // namespace

// Creates the elements first, because both bind steps look them up by name. An exception from
// handlerNamed passes through here, and then no form exists.
TForm1::TForm1(ui::Application& application) : Form(application, windowProperties()) {
  for (const ElementDefinition& e : elementDefinitions()) {
    switch (e.kind) {
      case ElementKind::Image:
        // The sv suffix makes this a comparison of the text. Between two plain character pointers,
        // != would compare addresses. Every image but the one named "Image1" is added as
        // transparent.
        add<TImage>(e.name, e.bounds, e.visible, e.shows, /*transparent=*/e.name != "Image1"sv);
        break;
      case ElementKind::Label:
        add<TLabel>(e.name, e.bounds, e.visible, e.shows, *e.font);
        break;
      case ElementKind::Memo:
        add<TMemo>(e.name, e.bounds, e.visible);
        break;
      case ElementKind::CheckBox:
        add<TCheckBox>(e.name, e.bounds, e.visible, e.shows);
        break;
      case ElementKind::Timer:
        // Only the name differs from timer to timer here: all get the same interval, and the row's
        // other fields are not read.
        add<TTimer>(e.name, kTimerIntervalMs);
        break;
    }
  }
  bindMembers();
  bindHandlers();
  // Runs last, when the members point at their elements and the handlers are attached.
  FormCreate();
}

// The two pictures of a lane stand side by side: lane n, counted from 0, has indexes 2n and 2n +
// 1, so gegner3 and gegner31 are at 4 and 5. The pointers are read at the moment of the call, so
// call this only after bindMembers.
std::array<TImage*, 8> TForm1::bunniesLaneByLane() const {
  return {gegner1, gegner11, gegner2, gegner21, gegner3, gegner31, gegner4, gegner41};
}

// The order is not that of bunniesLaneByLane: here the first four timers come before the second
// four. Index 1 is Timergegner2 here but gegner11 there, so the two arrays must not be walked with
// one shared index.
std::array<TTimer*, 8> TForm1::bunnyTimers() const {
  return {Timergegner1,  Timergegner2,  Timergegner3,  Timergegner4,
          Timergegner11, Timergegner21, Timergegner31, Timergegner41};
}

// Works from the definition's rows and finds each element by name, so it needs the elements to
// exist but not the member pointers.
void TForm1::bindHandlers() {
  for (const ElementDefinition& e : elementDefinitions()) {
    if (std::string_view(e.handler).empty()) continue;
    const HandlerMethod method = handlerNamed(e.handler);
    // The method pointer is copied into the closure, since the local variable ends with this pass
    // of the loop. The closure also keeps this, so it is valid only as long as the form is.
    auto call = [this, method] { (this->*method)(); };
    // Timers and clickable elements take their callback through different setters. The lookup as
    // ui::Control covers every kind that is clicked.
    if (e.kind == ElementKind::Timer)
      find<TTimer>(e.name).setOnTimer(call);
    else
      find<ui::Control>(e.name).setOnClick(call);
  }
}

void TForm1::bindMembers() {
  // Takes the element type from the pointer passed in: gegner1 is a TImage pointer, so the call
  // becomes find<TImage>("gegner1"). A new member needs only its declaration and one line below.
  auto bind = [this](auto*& member, const char* name) {
    member = &find<std::remove_reference_t<decltype(*member)>>(name);
  };
  bind(Image1, "Image1");
  bind(gegner1, "gegner1");
  bind(gegner2, "gegner2");
  bind(gegner3, "gegner3");
  bind(gegner4, "gegner4");
  bind(Image6, "Image6");
  bind(munition1, "munition1");
  bind(munition2, "munition2");
  bind(munition3, "munition3");
  bind(munition4, "munition4");
  bind(button1, "button1");
  bind(button2, "button2");
  bind(button3, "button3");
  bind(button4, "button4");
  bind(fighter, "fighter");
  bind(Timershoot1, "Timershoot1");
  bind(Timershoot2, "Timershoot2");
  bind(Timergegner1, "Timergegner1");
  bind(Timergegner2, "Timergegner2");
  bind(Timershoot3, "Timershoot3");
  bind(Timershoot4, "Timershoot4");
  bind(Timergegner11, "Timergegner11");
  bind(Timergegner21, "Timergegner21");
  bind(Timergegner3, "Timergegner3");
  bind(Timergegner31, "Timergegner31");
  bind(Timergegner41, "Timergegner41");
  bind(Timergegner4, "Timergegner4");
  // Each line stands alone, so their order is free, but the member and the text must agree. The
  // compiler does not notice a mix-up between members of one type: gegner11 bound to "gegner21"
  // would still build, and bunniesLaneByLane would then return the wrong picture.
  bind(gegner11, "gegner11");
  bind(gegner31, "gegner31");
  bind(gegner21, "gegner21");
  bind(gegner41, "gegner41");
  bind(formtimer, "formtimer");
  bind(Memo1, "Memo1");
  bind(Label1, "Label1");
  bind(Label2, "Label2");
  bind(Label3, "Label3");
  bind(Label4, "Label4");
  bind(Label5, "Label5");
  bind(Label6, "Label6");
  bind(Label7, "Label7");
  bind(Label8, "Label8");
  bind(bloed, "bloed");
  bind(Label9, "Label9");
  bind(Label10, "Label10");
  bind(Label11, "Label11");
  bind(CheckBox1, "CheckBox1");
  bind(CheckBox2, "CheckBox2");
  bind(Label12, "Label12");
  bind(Label13, "Label13");
  bind(Label14, "Label14");
  bind(Label15, "Label15");
  bind(Label16, "Label16");
  bind(Label17, "Label17");
  bind(Label18, "Label18");
}

}  // namespace carrots
