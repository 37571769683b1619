// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock that wakes every game timer: which timers fire at a wake-up, in which order, and
// when each is due next, on a clock of its own moved by hand (times in milliseconds).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/GameClock.h"

namespace {

using ui::GameClock;
// Nanoseconds in a millisecond. The cases give their moments in ms and the clock counts in whole
// nanoseconds, so each moment is multiplied by this before it reaches the clock: 12.9 ms becomes
// about 12,900,000.
constexpr GameClock::Nanoseconds kMs = 1'000'000;

// What a timer's handler does when it fires: enables or disables another timer, or runs a
// nested event loop that wakes the clock at a later moment or in which a click at a later
// moment enables another timer.
struct Action {
  // The nested kinds take place at their own `at`; Enable and Disable ignore it and act at the
  // moment of the wake-up that fired the handler.
  enum Kind { Enable, Disable, NestedWake, NestedClick } kind;
  std::string timer;
  double at = 0;  // for NestedWake and NestedClick, ms
};

// One step of a case, outside any handler: a timer enabled or disabled at a moment, or a
// wake-up of the clock at a moment.
struct Step {
  // A Wake leaves `timer` empty, since it concerns the clock as a whole. For Disable the moment is
  // only there for the reader: the clock is not told it.
  enum Kind { Enable, Disable, Wake } kind;
  double at;
  std::string timer;
};

// Both the firings and the next due time are compared, so a case also fails when the right timers
// fire but a step is left in the wrong place.
struct Case {
  const char* name;
  bool grid;
  std::vector<Step> steps;
  std::map<std::string, std::vector<Action>> onFire;  // done at a timer's first firing only
  std::vector<std::string> fired;                     // "timer@wake-up", in order
  std::optional<double> nextDue;                      // ms, after the last step
};

// Every timer of these cases ticks every 10 ms.
class ClockRun {
 public:
  // The grid is chosen before a timer is enabled, so that the whole run follows one rule. The case
  // is held by reference and must outlive the run.
  explicit ClockRun(const Case& c) : case_(c) { clock_.setGrid(c.grid); }

  void run() {
    for (const Step& step : case_.steps) {
      const auto now = static_cast<GameClock::Nanoseconds>(step.at * kMs);
      if (step.kind == Step::Enable) clock_.enable(id(step.timer), 10 * kMs, now);
      if (step.kind == Step::Disable) clock_.disable(id(step.timer));
      if (step.kind == Step::Wake) wake(step.at);
    }
  }
  std::vector<std::string> fired;
  GameClock clock_;

 private:
  // A timer's identity is the address of its entry in the map, made at the first use of the name.
  // A std::map does not move its entries when others are added, so an id stays valid for the whole
  // run; a container that relocates its elements would break that.
  GameClock::TimerId id(const std::string& name) { return &names_[name]; }

  // Wakes the clock and notes each firing with the moment of this wake-up. A NestedWake action
  // calls this again from inside the handler, and the inner firings then carry the inner moment:
  // "shot@10" is followed by "tick@25".
  void wake(double at) {
    const auto now = static_cast<GameClock::Nanoseconds>(at * kMs);
    clock_.wake(now, [this, at, now](GameClock::TimerId timer) {
      std::string name;
      // The clock hands back only the id, so the name is found by comparing addresses.
      for (const auto& [n, slot] : names_)
        if (&slot == timer) name = n;
      fired.push_back(name + "@" + format(at));
      // The firing is marked before its actions run, so later firings, nested ones too, are logged
      // but do not repeat the actions.
      if (!firedOnce_.insert({name, true}).second) return;
      const auto actions = case_.onFire.find(name);
      if (actions == case_.onFire.end()) return;
      for (const Action& a : actions->second) {
        if (a.kind == Action::Enable) clock_.enable(id(a.timer), 10 * kMs, now);
        if (a.kind == Action::Disable) clock_.disable(id(a.timer));
        if (a.kind == Action::NestedWake) wake(a.at);
        // The two calls around the enabling tell the clock that it comes from an event loop inside
        // the handler, not from the handler itself. The difference shows in the expected time: a
        // timer that the handler of tick@10 enables itself is due with the tick at 20, but one
        // enabled by a click at 18.8 may not fire before 28.8 and so waits for the tick at 30.
        if (a.kind == Action::NestedClick) {
          clock_.nestedLoopStarts();
          clock_.enable(id(a.timer), 10 * kMs, static_cast<GameClock::Nanoseconds>(a.at * kMs));
          clock_.nestedLoopEnds();
        }
      }
    });
  }
  // Writes a moment as the cases do: std::to_string gives six decimals, so "12.900000" becomes
  // "12.9", and "10.000000" becomes "10." and then "10". The decimal point stops the erasing,
  // which keeps the zero of the 10.
  static std::string format(double ms) {
    std::string s = std::to_string(ms);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }

  const Case& case_;
  // Only the addresses of the chars matter; their values are not read.
  std::map<std::string, char> names_;
  std::map<std::string, bool> firedOnce_;
};

// With an interval of 10 ms, a timer due at 10 but woken at 17 keeps its step at 20, which is
// still ahead. Woken at 23 it has missed that step, so it counts afresh from the wake-up and is
// due at 33. A click at 13 makes its timer due at 23 off the grid; on the grid it waits for the
// first step of the tick that is no sooner, at 30.
const Case kCases[] = {
    {"ATimerFiresOneIntervalAfterItWasEnabledAndEveryIntervalAfter",
     true,
     {{Step::Enable, 3, "tick"},
      {Step::Wake, 12.9, ""},
      {Step::Wake, 13, ""},
      {Step::Wake, 23.5, ""}},
     {},
     {"tick@13", "tick@23.5"},
     33},
    {"TheTickAndTheBunnyItReleasesShareOneWakeUpTickFirst",
     true,
     {{Step::Enable, 0, "tick"}, {Step::Wake, 10, ""}, {Step::Wake, 20, ""}, {Step::Wake, 30, ""}},
     {{"tick", {{Action::Enable, "bunny"}}}},
     {"tick@10", "tick@20", "bunny@20", "tick@30", "bunny@30"},
     40},
    {"TimersDueTogetherFireInTheOrderTheyWereEnabledNotByName",
     true,
     {{Step::Enable, 0, "zeta"},
      {Step::Enable, 0, "alpha"},
      {Step::Wake, 10, ""},
      {Step::Wake, 20, ""}},
     {},
     {"zeta@10", "alpha@10", "zeta@20", "alpha@20"},
     30},
    {"TheEarlierDueFiresFirstWhateverTheOrderOfEnabling",
     false,
     {{Step::Enable, 4, "late"}, {Step::Enable, 2, "early"}, {Step::Wake, 15, ""}},
     {},
     {"early@15", "late@15"},
     22},
    {"ALateWakeUpFiresEachTimerOnceAndKeepsItsStepsWhereTheyAreStillAhead",
     true,
     {{Step::Enable, 0, "tick"}, {Step::Wake, 17, ""}, {Step::Wake, 20, ""}},
     {},
     {"tick@17", "tick@20"},
     30},
    {"AWakeUpLaterThanAWholeIntervalFiresOnceAndStartsAfreshWithoutABurst",
     true,
     {{Step::Enable, 0, "tick"},
      {Step::Wake, 95, ""},
      {Step::Wake, 100, ""},
      {Step::Wake, 104, ""},
      {Step::Wake, 105, ""}},
     {},
     {"tick@95", "tick@105"},
     115},
    {"ATimerEnabledByALateHandlerIsDueWithTheTimerThatEnabledIt",
     true,
     {{Step::Enable, 0, "tick"}, {Step::Wake, 14, ""}, {Step::Wake, 20, ""}},
     {{"tick", {{Action::Enable, "bunny"}}}},
     {"tick@14", "tick@20", "bunny@20"},
     30},
    {"ATimerEnabledByAHandlerWokenAWholeIntervalLateStartsWithItsAfreshStep",
     true,
     {{Step::Enable, 0, "tick"}, {Step::Wake, 23, ""}, {Step::Wake, 33, ""}},
     {{"tick", {{Action::Enable, "bunny"}}}},
     {"tick@23", "tick@33", "bunny@33"},
     43},
    {"ATimerDisabledByAnEarlierHandlerOfTheSameWakeUpDoesNotFire",
     true,
     {{Step::Enable, 0, "tick"},
      {Step::Enable, 0, "bunny"},
      {Step::Wake, 10, ""},
      {Step::Wake, 20, ""}},
     {{"tick", {{Action::Disable, "bunny"}}}},
     {"tick@10", "tick@20"},
     30},
    {"AHandlerThatDisablesItsOwnTimerLetsTheOthersDueFire",
     true,
     {{Step::Enable, 0, "shot"}, {Step::Enable, 0, "bunny"}, {Step::Wake, 10, ""}},
     {{"shot", {{Action::Disable, "shot"}}}},
     {"shot@10", "bunny@10"},
     20},
    {"EnablingARunningTimerKeepsItsStep",
     true,
     {{Step::Enable, 0, "tick"}, {Step::Enable, 7, "tick"}, {Step::Wake, 10, ""}},
     {{"tick", {{Action::Enable, "tick"}}}},
     {"tick@10"},
     20},
    {"DisablingAndEnablingAgainStartsAFreshStep",
     false,
     {{Step::Enable, 0, "tick"},
      {Step::Disable, 7, "tick"},
      {Step::Enable, 7, "tick"},
      {Step::Wake, 10, ""},
      {Step::Wake, 17, ""}},
     {},
     {"tick@17"},
     27},
    {"OnTheGridATimerStartedByAClickJoinsTheTicksWakeUpsNeverSoonerThanAnInterval",
     true,
     {{Step::Enable, 0, "tick"},
      {Step::Wake, 10, ""},
      {Step::Enable, 13, "shot"},
      {Step::Wake, 20, ""},
      {Step::Wake, 30, ""}},
     {},
     {"tick@10", "tick@20", "tick@30", "shot@30"},
     40},
    {"OnTheGridAClickJustBeforeATickWaitsForTheTickAfterNext",
     true,
     {{Step::Enable, 0, "tick"},
      {Step::Enable, 9.5, "shot"},
      {Step::Wake, 10, ""},
      {Step::Wake, 20, ""}},
     {},
     {"tick@10", "tick@20", "shot@20"},
     30},
    {"OnTheGridAClickWhileTheTicksWakeUpIsLateCountsFromItsPendingStep",
     true,
     {{Step::Enable, 0, "tick"},
      {Step::Enable, 12, "shot"},
      {Step::Wake, 12, ""},
      {Step::Wake, 20, ""},
      {Step::Wake, 30, ""}},
     {},
     {"tick@12", "tick@20", "tick@30", "shot@30"},
     40},
    {"OffTheGridATimerStartedByAClickIsDueOneIntervalAfterIt",
     false,
     {{Step::Enable, 0, "tick"},
      {Step::Enable, 13, "shot"},
      {Step::Wake, 20, ""},
      {Step::Wake, 23, ""}},
     {},
     {"tick@20", "shot@23"},
     30},
    {"ANestedWakeUpFiresWhatIsDueButNotTheTimerWhoseHandlerRuns",
     true,
     {{Step::Enable, 0, "shot"},
      {Step::Enable, 0, "tick"},
      {Step::Wake, 10, ""},
      {Step::Wake, 30, ""}},
     {{"shot", {{Action::NestedWake, "", 25}}}},
     {"shot@10", "tick@25", "shot@30"},
     35},
    {"AHandlerThatEnablesATimerInsideANestedWakeUpStartsItThere",
     true,
     {{Step::Enable, 0, "shot"}, {Step::Enable, 0, "tick"}, {Step::Wake, 10, ""}},
     {{"shot", {{Action::NestedWake, "", 12}}}, {"tick", {{Action::Enable, "bunny"}}}},
     {"shot@10", "tick@12"},
     20},
    {"AClickInAHandlersNestedLoopStartsItsTimerAsAClickOutsideDoes",
     true,
     {{Step::Enable, 0, "tick"}, {Step::Wake, 10, ""}, {Step::Wake, 20, ""}, {Step::Wake, 30, ""}},
     {{"tick", {{Action::NestedClick, "shot", 18.8}}}},
     {"tick@10", "tick@20", "tick@30", "shot@30"},
     40},
};

class GameClockRules : public ::testing::TestWithParam<Case> {};

TEST_P(GameClockRules, FireInOrderAndComeDueAsTheCaseSays) {
  const Case& c = GetParam();
  ClockRun run(c);
  run.run();
  EXPECT_EQ(run.fired, c.fired);
  const auto next = run.clock_.nextDue();
  // Stops the test when only one of the two has a value, so that the comparison below can
  // dereference both.
  ASSERT_EQ(next.has_value(), c.nextDue.has_value());
  if (next) {
    EXPECT_EQ(*next, static_cast<GameClock::Nanoseconds>(*c.nextDue * kMs));
  }
}

// The case's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, GameClockRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameClockGrid, AClickAnywhereBetweenTwoTicksStartsItsTimer10To20MsLaterOnATick) {
  for (int tenthMs = 0; tenthMs < 200; ++tenthMs) {
    GameClock clock;
    // Two separate variables, because the ids are their addresses.
    const char tick = 0, shot = 0;
    clock.enable(&tick, 10 * kMs, 0);
    const GameClock::Nanoseconds click = 5 * kMs + tenthMs * kMs / 10;
    // The ticks that lie before the click are fired first, so that the tick's pending step is the
    // one a running game would have at that moment.
    if (click >= 10 * kMs) clock.wake(10 * kMs, [](GameClock::TimerId) {});
    if (click >= 20 * kMs) clock.wake(20 * kMs, [](GameClock::TimerId) {});
    clock.enable(&shot, 10 * kMs, click);
    // With the tick stopped, the shot is the only timer left and nextDue() speaks of it alone.
    // This must come after the shot was enabled, which needs the running tick to line up with.
    clock.disable(&tick);
    const GameClock::Nanoseconds due = *clock.nextDue();
    EXPECT_GE(due - click, 10 * kMs) << "click at " << click;
    EXPECT_LT(due - click, 20 * kMs) << "click at " << click;
    EXPECT_EQ(due % (10 * kMs), 0) << "click at " << click;
  }
}

TEST(GameClockIdle, HasNothingDueWithoutATimerAndAfterTheLastStops) {
  GameClock clock;
  EXPECT_FALSE(clock.nextDue());
  const char tick = 0;
  clock.enable(&tick, 10 * kMs, 0);
  EXPECT_TRUE(clock.running(&tick));
  clock.disable(&tick);
  EXPECT_FALSE(clock.running(&tick));
  EXPECT_FALSE(clock.nextDue());
  int fired = 0;
  // The moment is well past the step at 10 ms that the timer had before it was disabled, so a step
  // left behind would fire here.
  clock.wake(50 * kMs, [&](GameClock::TimerId) { ++fired; });
  EXPECT_EQ(fired, 0);
}

}  // namespace
