// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cannons, shots and kills: firing, the hit tests at their thresholds, the kill with its
// wait, and what runs nested inside that wait.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/HitTests.h"
#include "game/PumpWait.h"
#include "tests/support/GameFixture.h"

namespace {

using testing_support::click;
using testing_support::clickOn;
using testing_support::tick;

// These tests play through a cannon's shot: a click on the cannon starts the lane's shot timer,
// each tick of it moves the shot and runs the hit tests, and a hit leads to a kill that waits
// while pending events are handled. Time stands still unless a test moves it, so timers are ticked
// by hand and positions can be checked to the pixel. To look inside the wait, a test posts an
// event before the tick that kills, and the wait runs it. Kills and beeps add up over a test, so
// loops either reset them or keep a running total.
constexpr int kDefenderStartTop = 320;

// Lanes are numbered from 1 in the tests but from 0 in the form. The helpers describe three
// states: a bunny on the field, a shot at rest and a bunny after its kill. A test that loops over
// cases has to restore these itself, because the form is set up once per test.
class Shots : public testing_support::GameFixture {
 protected:
  // The play screen of a fresh game; the game tick runs only when a test ticks it.
  void SetUp() override { clickOn(*f.startLabel); }

  // Lanes 1 to 4.
  carrots::Lane& lane(int n) { return f.lanes.at(static_cast<std::size_t>(n - 1)); }
  // Puts a bunny on the field with its timer enabled. No test here ticks that timer, so the bunny
  // stays at the given left, and a disabled timer afterwards is a sign of the kill.
  static void walking(ui::TImage& bunny, ui::TTimer& timer, int left) {
    bunny.setLeft(left);
    bunny.Show();
    timer.setEnabled(true);
  }
  // Ticks the lane's shot until its timer stops; returns the number of steps.
  static int flyUntilStopped(const carrots::Lane& l, int maxSteps = 400) {
    // The limit ends the loop if a shot never stops, so that a failure shows in the checks instead
    // of hanging the run. At 5 pixels a step, 400 steps are 2000 pixels, far past the bunny
    // positions used here.
    int steps = 0;
    while (l.shotTimer->Enabled() && steps < maxSteps) {
      tick(*l.shotTimer);
      ++steps;
    }
    return steps;
  }
  // The state from which a lane can fire again. The hits must be back at 0 as well, since a
  // leftover count would make a later kill call act without a new hit.
  static void expectAtRest(const carrots::Lane& l) {
    EXPECT_FALSE(l.shot->Visible());
    EXPECT_EQ(l.shot->Left(), 200);
    EXPECT_FALSE(l.shotTimer->Enabled());
    EXPECT_EQ(l.hits, 0);
  }
  // A killed bunny is hidden and parked at 904 with its timer off. It keeps that position while
  // hidden, and later shots can still meet it there.
  static void expectKilled(const ui::TImage& bunny, const ui::TTimer& timer) {
    EXPECT_FALSE(bunny.Visible()) << bunny.name();
    EXPECT_EQ(bunny.Left(), 904) << bunny.name();
    EXPECT_FALSE(timer.Enabled()) << bunny.name();
  }
  // Takes the total since the start of the test, so it fits tests that begin with no kills and
  // never reset the beeps.
  void expectKills(int n) {
    EXPECT_EQ(vars.kills, n);
    EXPECT_EQ(backend.beeps, n);  // one beep per kill
    EXPECT_FALSE(f.splash->Visible());
  }
};

// --- firing

TEST_F(Shots, ACannonFiresWhenEitherOfItsBunniesIsOnTheField) {
  for (int n = 1; n <= 4; ++n) {
    for (bool second : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "lane " << n << (second ? " second" : " first"));
      carrots::Lane& l = lane(n);
      // The previous pass left this timer running, and a click during a flight starts nothing.
      // Stopping it here lets the next click fire again.
      l.shotTimer->setEnabled(false);
      f.defender->setTop(kDefenderStartTop);
      (second ? l.secondBunny.image : l.firstBunny.image)->Show();
      // Cleared after the timer was stopped above, so that the log holds just what the click
      // causes: one enabling of this lane's timer.
      backend.timerLog.clear();
      clickOn(*l.cannon);
      EXPECT_EQ(f.defender->Top(), testing_support::kLanes[n - 1].firingTop);
      EXPECT_EQ(backend.timerLog, std::vector<std::string>{"+" + l.shotTimer->name()});
      EXPECT_FALSE(l.shot->Visible());  // the first step shows and moves it
      EXPECT_EQ(l.shot->Left(), 200);
      // Both bunnies are hidden again, so that the next pass has exactly one on the field and
      // proves that this one alone is enough.
      l.firstBunny.image->Hide();
      l.secondBunny.image->Hide();
    }
  }
}

TEST_F(Shots, ACannonWithoutABunnyOnTheFieldDoesNothing) {
  // Shows that the cannon goes by whether a bunny is visible, not by whether its timer runs.
  f.lanes[1].firstBunny.timer->setEnabled(true);  // released, not yet moved: still hidden
  backend.timerLog.clear();
  for (int n = 1; n <= 4; ++n) clickOn(*lane(n).cannon);
  EXPECT_EQ(f.defender->Top(), kDefenderStartTop);
  EXPECT_TRUE(backend.timerLog.empty());
}

TEST_F(Shots, AClickDuringAFlightOnlyMovesTheDefender) {
  carrots::Lane& l = lane(2);
  // At 900 the bunny is reached from 810 on, so the few steps of this test stay well clear of a
  // hit.
  walking(*l.firstBunny.image, *l.firstBunny.timer, 900);
  clickOn(*l.cannon);
  for (int i = 0; i < 3; ++i) tick(*l.shotTimer);
  // Moved away from the lane's firing position, so that the check for 184 proves that the second
  // click moved the defender.
  f.defender->setTop(kDefenderStartTop);
  backend.timerLog.clear();
  clickOn(*l.cannon);
  EXPECT_EQ(f.defender->Top(), 184);
  EXPECT_TRUE(backend.timerLog.empty());
  // Three steps of 5 from 200. The click neither put the shot back nor restarted its timer, so the
  // next tick goes on to 220.
  EXPECT_EQ(l.shot->Left(), 215);
  tick(*l.shotTimer);
  EXPECT_EQ(l.shot->Left(), 220);
}

TEST_F(Shots, TheDefenderCoversTheLeftStripOfTheCannonInItsRows) {
  // Both lanes get a visible bunny, so that when cannon 3 does not fire, the covering defender is
  // the reason and not an empty lane.
  f.lanes[0].firstBunny.image->Show();
  f.lanes[2].firstBunny.image->Show();
  click(window, 100, 400);  // cannon 3's rows, where the defender stands at 320
  EXPECT_FALSE(f.lanes[2].shotTimer->Enabled());
  EXPECT_EQ(f.defender->Top(), kDefenderStartTop);
  click(window, 100, 120);  // cannon 1's strip, clear of the defender
  EXPECT_TRUE(f.lanes[0].shotTimer->Enabled());
  EXPECT_EQ(f.defender->Top(), 56);
  click(window, 100, 400);  // the defender has left: now the cannon takes it
  EXPECT_TRUE(f.lanes[2].shotTimer->Enabled());
}

// --- flight

TEST_F(Shots, FirstStepShowsDefenderAndShotAndMovesByTheKillsPace) {
  // Below 100 kills a step is 5 pixels, from 100 on it is 7: from 200 the shot goes to 205 or 207.
  // The pairs 99 and 100 pin down the change.
  const std::pair<std::int32_t, int> cases[] = {{0, 205}, {99, 205}, {100, 207}, {250, 207}};
  for (int n = 1; n <= 4; ++n) {
    for (const auto& [kills, left] : cases) {
      SCOPED_TRACE(::testing::Message() << "lane " << n << " kills " << kills);
      carrots::Lane& l = lane(n);
      vars.kills = kills;
      // Hidden on purpose, so that the tick itself has to show the defender again.
      f.defender->Hide();
      l.shot->setLeft(200);
      l.shotTimer->setEnabled(true);
      tick(*l.shotTimer);
      EXPECT_TRUE(f.defender->Visible());
      EXPECT_TRUE(l.shot->Visible());
      EXPECT_EQ(l.shot->Left(), left);
      EXPECT_TRUE(l.shotTimer->Enabled());
      l.shotTimer->setEnabled(false);
    }
  }
}

TEST_F(Shots, KillsReaching100MidFlightSpeedUpEveryShotFromItsNextStep) {
  vars.kills = 99;
  carrots::Lane& upper = lane(1);
  carrots::Lane& other = lane(2);
  // At 800 this bunny is reached from 710 on, so the upper shot stays in flight throughout the
  // test.
  walking(*upper.firstBunny.image, *upper.firstBunny.timer, 800);
  clickOn(*upper.cannon);
  tick(*upper.shotTimer);
  tick(*upper.shotTimer);
  EXPECT_EQ(upper.shot->Left(), 210);
  // The other lane's first step puts its shot at 205, exactly 295 - 90, so a single tick makes the
  // hundredth kill.
  walking(*other.firstBunny.image, *other.firstBunny.timer, 295);
  clickOn(*other.cannon);
  tick(*other.shotTimer);  // kills the hundredth bunny
  EXPECT_EQ(vars.kills, 100);
  // The pace is read at each step, not fixed at firing: 210 + 7 = 217, although this shot was
  // fired at 99 kills.
  tick(*upper.shotTimer);
  EXPECT_EQ(upper.shot->Left(), 217);
}

// --- hit tests at their thresholds

TEST_F(Shots, HitTestsActFromTheirMarginOn) {
  struct Case {
    int shotLeft;
    bool reached, passed;
  };
  // Bunny at 500: reached from 410 (500 - 90), passed from 474 (500 - 26).
  const Case cases[] = {
      {409, false, false}, {410, true, false}, {473, true, false},
      {474, true, true},   {900, true, true},
  };
  ui::TImage& bunny = *f.lanes[1].firstBunny.image;
  ui::TImage& shot = *f.lanes[1].shot;
  ui::TTimer& timer = *f.lanes[1].shotTimer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shotLeft);
    bunny.setLeft(500);
    // Neither test looks at whether the bunny is visible; a hit depends on the two left edges
    // alone.
    bunny.Hide();  // positions only
    std::int32_t counter = 0;
    shot.setLeft(c.shotLeft);
    shot.Show();
    timer.setEnabled(true);
    carrots::ShotReached(bunny, shot, counter);
    EXPECT_EQ(counter, c.reached ? 1 : 0);
    EXPECT_EQ(shot.Left(), c.reached ? 200 : c.shotLeft);
    EXPECT_EQ(shot.Visible(), !c.reached);
    EXPECT_TRUE(timer.Enabled());  // the reach test never stops the flight

    // The reach test may have counted, hidden the shot and put it back at 200, so these are set
    // again before the pass test. The timer needs no reset, as the reach test leaves it running.
    counter = 0;
    shot.setLeft(c.shotLeft);
    shot.Show();
    carrots::ShotPassed(bunny, shot, timer, counter);
    EXPECT_EQ(counter, c.passed ? 1 : 0);
    EXPECT_EQ(shot.Left(), c.passed ? 200 : c.shotLeft);
    EXPECT_EQ(timer.Enabled(), !c.passed);
  }
}

TEST_F(Shots, ABunnyAtTheReachMarginIsKilledAndOnePixelFurtherIsNot) {
  struct Case {
    std::int32_t kills;
    int bunnyLeft;
    bool killed;
  };
  // The first step ends at 205 or 207. A bunny at 295 is reached from 205 and one at 296 from 206,
  // one pixel too far; with 100 kills the same holds for 297 (from 207) and 298 (from 208).
  const Case cases[] = {{0, 295, true}, {0, 296, false}, {100, 297, true}, {100, 298, false}};
  for (int n = 1; n <= 4; ++n) {
    for (bool second : {false, true}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "lane " << n << (second ? " second" : " first")
                                          << " at " << c.bunnyLeft << " kills " << c.kills);
        backend.beeps = 0;
        carrots::Lane& l = lane(n);
        ui::TImage& target = second ? *l.secondBunny.image : *l.firstBunny.image;
        ui::TTimer& targetTimer = second ? *l.secondBunny.timer : *l.firstBunny.timer;
        ui::TImage& partner = second ? *l.firstBunny.image : *l.secondBunny.image;
        // Reached from 956 on, so the partner cannot be hit by this step even though hidden
        // bunnies count too.
        partner.setLeft(1046);  // waiting hidden, far right
        partner.Hide();
        walking(target, targetTimer, c.bunnyLeft);
        vars.kills = c.kills;
        // A case without a kill leaves the shot at 205 or 207, and starting from there would shift
        // the threshold.
        l.shot->setLeft(200);
        clickOn(*l.cannon);
        tick(*l.shotTimer);
        if (c.killed) {
          EXPECT_EQ(vars.kills, c.kills + 1);
          EXPECT_EQ(backend.beeps, 1);
          expectKilled(target, targetTimer);
          expectAtRest(l);
        } else {
          EXPECT_EQ(vars.kills, c.kills);
          EXPECT_EQ(backend.beeps, 0);
          EXPECT_TRUE(target.Visible());
          EXPECT_EQ(target.Left(), c.bunnyLeft);
          EXPECT_EQ(l.shot->Left(), c.kills < 100 ? 205 : 207);
          EXPECT_TRUE(l.shotTimer->Enabled());
          // Left running, this timer would turn the next case's click into a mere move of the
          // defender.
          l.shotTimer->setEnabled(false);
        }
        EXPECT_EQ(partner.Left(), 1046);
        EXPECT_EQ(l.hits, 0);
        target.Hide();
      }
    }
  }
}

TEST_F(Shots, OneShotKillsBothBunniesOfItsLaneInItsFirstStep) {
  // The shot is at 205 after its step. 232 is the nearest place not yet passed (232 - 26 = 206),
  // and 290 is still reached when a first hit has already put the shot back at 200 (290 - 90 =
  // 200).
  const std::pair<int, int> placings[] = {{232, 290}, {290, 232}, {260, 260}};
  int kills = 0;
  for (int n = 1; n <= 4; ++n) {
    for (const auto& [firstLeft, secondLeft] : placings) {
      SCOPED_TRACE(::testing::Message()
                   << "lane " << n << " at " << firstLeft << ", " << secondLeft);
      carrots::Lane& l = lane(n);
      walking(*l.firstBunny.image, *l.firstBunny.timer, firstLeft);
      walking(*l.secondBunny.image, *l.secondBunny.timer, secondLeft);
      clickOn(*l.cannon);
      tick(*l.shotTimer);
      // The twelve passes make 24 kills in total, so the pace stays at 5 throughout.
      kills += 2;
      expectKills(kills);
      expectKilled(*l.firstBunny.image, *l.firstBunny.timer);
      expectKilled(*l.secondBunny.image, *l.secondBunny.timer);
      expectAtRest(l);
    }
  }
}

// A bunny standing so close that the first step's shot is already deep inside it meets the
// pass test first, and then the reach test counts it a second time. Such a double count
// kills like a single one and leaves the lane free for the next shot.
TEST_F(Shots, PointBlankKillsAndLeavesTheLaneFree) {
  struct Case {
    int lane;
    bool secondAtPointBlank;
    std::int32_t kills;
    int pointBlankLeft, partnerLeft;
    bool partnerShown;
    bool partnerKilledToo;
  };
  // At 231 the pass test acts at once, since 231 - 26 = 205; it puts the shot back at 200, which
  // is still beyond 231 - 90 = 141, so the reach test counts again. With 100 kills, 233 - 26 = 207
  // does the same. A partner at 296 or 298 is one pixel out of reach of the first step and must
  // survive.
  const Case cases[] = {
      {1, false, 0, 231, 296, true, false},
      {2, false, 0, 231, 296, true, false},
      {3, false, 0, 231, 296, true, false},
      {4, false, 0, 231, 296, true, false},
      {1, true, 0, 231, 296, true, false},
      {2, true, 0, 231, 296, true, false},
      {1, false, 100, 233, 298, true, false},
      {2, true, 100, 233, 298, true, false},
      // In the lower lanes the pass test on the second bunny comes before the first bunny's
      // kill call, which then finds the hit counted and kills the first bunny wherever it is.
      {3, true, 0, 231, 600, true, true},
      {4, true, 0, 231, 600, true, true},
      {3, true, 0, 231, 904, false, true},
      {4, true, 100, 233, 1046, false, true},
      {1, false, 0, 100, 600, true, false},
      {4, false, 0, -40, 600, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "lane " << c.lane << (c.secondAtPointBlank ? " second" : " first") << " at "
                 << c.pointBlankLeft << " kills " << c.kills);
    carrots::Lane& l = lane(c.lane);
    ui::TImage& closeBunny = c.secondAtPointBlank ? *l.secondBunny.image : *l.firstBunny.image;
    ui::TTimer& closeTimer = c.secondAtPointBlank ? *l.secondBunny.timer : *l.firstBunny.timer;
    ui::TImage& partner = c.secondAtPointBlank ? *l.firstBunny.image : *l.secondBunny.image;
    ui::TTimer& partnerTimer = c.secondAtPointBlank ? *l.firstBunny.timer : *l.secondBunny.timer;
    walking(closeBunny, closeTimer, c.pointBlankLeft);
    partner.setLeft(c.partnerLeft);
    partner.setVisible(c.partnerShown);
    partnerTimer.setEnabled(c.partnerShown);
    vars.kills = c.kills;
    backend.beeps = 0;
    l.shot->setLeft(200);
    clickOn(*l.cannon);
    tick(*l.shotTimer);

    const int killed = c.partnerKilledToo ? 2 : 1;
    EXPECT_EQ(vars.kills, c.kills + killed);
    EXPECT_EQ(backend.beeps, killed);
    expectKilled(closeBunny, closeTimer);
    expectAtRest(l);
    if (c.partnerKilledToo) {
      expectKilled(partner, partnerTimer);
    } else {
      EXPECT_EQ(partner.Left(), c.partnerLeft);
      EXPECT_EQ(partner.Visible(), c.partnerShown);
    }

    // The lane is not blocked: its next shot kills as usual.
    partner.setLeft(1046);
    partner.Hide();
    partnerTimer.setEnabled(false);
    // A normal flight this time: the bunny is reached from 410, which is 42 steps of 5 or 30 steps
    // of 7 from 200. A count left over from the double hit would show up here.
    walking(closeBunny, closeTimer, 500);
    clickOn(*l.cannon);
    flyUntilStopped(l);
    EXPECT_EQ(vars.kills, c.kills + killed + 1);
    expectKilled(closeBunny, closeTimer);
    expectAtRest(l);
    closeBunny.Hide();
  }
}

TEST_F(Shots, AHiddenBunnyWaitingAt904IsMetByPosition) {
  carrots::Lane& l = lane(1);
  l.firstBunny.image->setLeft(904);  // killed earlier, waiting for its release
  // This visible bunny is what allows the cannon to fire. It is reached from 910 on, so the shot
  // meets the hidden one at 904 first and this one walks on.
  walking(*l.secondBunny.image, *l.secondBunny.timer, 1000);
  struct Seen {
    int left = 0, top = 0;
    bool shown = false;
  } splash;
  // Runs inside the kill's wait, the one time the splash is visible; after the flight it is hidden
  // again.
  backend.post([&] { splash = {f.splash->Left(), f.splash->Top(), f.splash->Visible()}; });
  clickOn(*l.cannon);
  EXPECT_EQ(flyUntilStopped(l), 123);  // 200 + 123 * 5 = 815, the first Left from 814 on
  EXPECT_TRUE(splash.shown);
  EXPECT_EQ(splash.left, 904);
  EXPECT_EQ(splash.top, 0);
  expectKills(1);
  expectKilled(*l.firstBunny.image, *l.firstBunny.timer);
  EXPECT_TRUE(l.secondBunny.image->Visible());
  EXPECT_EQ(l.secondBunny.image->Left(), 1000);
  EXPECT_TRUE(l.secondBunny.timer->Enabled());
  expectAtRest(l);
}

// --- the kill's wait and what runs inside it

TEST_F(Shots, DuringTheWaitTheDyingBunnyStandsWithTheSplashAndIsNotYetCounted) {
  carrots::Lane& l = lane(3);
  vars.kills = 5;
  walking(*l.firstBunny.image, *l.firstBunny.timer, 295);
  // Each starting value differs from the one expected below, so that the checks fail if the posted
  // event never runs.
  struct Seen {
    std::string killsCounter;
    std::int32_t kills = -1, hits = -1, ticks = -1;
    int beeps = -1, bunnyLeft = 0, splashLeft = 0, splashTop = 0, shotLeft = 0;
    bool bunnyShown = false, bunnyWalking = true, shotFlying = true, shotShown = true,
         splashShown = false;
  } seen;
  backend.post([&] {
    // The game tick writes the kills counter, so running it in the middle of the wait shows what
    // the player would read there.
    tick(*f.gameTimer);
    seen = {f.killsCounter->Caption(),
            vars.kills,
            l.hits,
            vars.ticks,
            backend.beeps,
            l.firstBunny.image->Left(),
            f.splash->Left(),
            f.splash->Top(),
            l.shot->Left(),
            l.firstBunny.image->Visible(),
            l.firstBunny.timer->Enabled(),
            l.shotTimer->Enabled(),
            l.shot->Visible(),
            f.splash->Visible()};
  });
  clickOn(*l.cannon);
  tick(*l.shotTimer);

  EXPECT_EQ(seen.ticks, 1);
  EXPECT_EQ(seen.killsCounter, "05/100");
  EXPECT_EQ(seen.kills, 5);
  EXPECT_EQ(seen.hits, 1);
  EXPECT_EQ(seen.beeps, 0);
  EXPECT_TRUE(seen.bunnyShown);
  EXPECT_EQ(seen.bunnyLeft, 295);
  EXPECT_FALSE(seen.bunnyWalking);
  EXPECT_FALSE(seen.shotFlying);
  EXPECT_FALSE(seen.shotShown);
  EXPECT_EQ(seen.shotLeft, 200);
  EXPECT_TRUE(seen.splashShown);
  EXPECT_EQ(seen.splashLeft, 295);
  EXPECT_EQ(seen.splashTop, 288);

  // The count and the beep come after the wait, so they are checked once the tick has returned.
  EXPECT_EQ(vars.kills, 6);
  EXPECT_EQ(backend.beeps, 1);
  EXPECT_FALSE(f.splash->Visible());
  expectKilled(*l.firstBunny.image, *l.firstBunny.timer);
  expectAtRest(l);
}

TEST_F(Shots, AKillInAnotherLaneDuringTheWaitEndsBothWaitsTogether) {
  carrots::Lane& outer = lane(1);
  carrots::Lane& inner = lane(2);
  walking(*outer.firstBunny.image, *outer.firstBunny.timer, 295);
  walking(*inner.firstBunny.image, *inner.firstBunny.timer, 295);
  struct Seen {
    int left = 0, top = 0;
    bool shown = false;
    std::int32_t kills = -1;
  } splashInInnerWait;
  int dispatchesWhenInnerDone = -1;
  backend.post([&] {
    // Queued from within the outer wait's event, so that the next wait to handle events, the inner
    // one, runs it.
    backend.post([&] {
      splashInInnerWait = {f.splash->Left(), f.splash->Top(), f.splash->Visible(), vars.kills};
    });
    clickOn(*inner.cannon);
    tick(*inner.shotTimer);
    // Still inside the outer wait's first dispatch: the inner kill is finished here while the
    // outer one has yet to be counted.
    dispatchesWhenInnerDone = backend.processMessagesCalls;
  });
  clickOn(*outer.cannon);
  tick(*outer.shotTimer);

  EXPECT_TRUE(splashInInnerWait.shown);
  EXPECT_EQ(splashInInnerWait.left, 295);
  EXPECT_EQ(splashInInnerWait.top, 144);  // moved to the inner kill's bunny
  // Neither kill counts before its own wait has ended, so the total is still 0 with both bunnies
  // hit.
  EXPECT_EQ(splashInInnerWait.kills, 0);
  EXPECT_EQ(dispatchesWhenInnerDone, 1 + 26);  // the inner wait ran its full 25 ms
  // The inner wait used up the clock time of the outer one too, so the outer finds its end passed
  // when its first dispatch returns.
  EXPECT_EQ(backend.processMessagesCalls, dispatchesWhenInnerDone);  // the outer ended at once
  expectKills(2);
  expectKilled(*outer.firstBunny.image, *outer.firstBunny.timer);
  expectKilled(*inner.firstBunny.image, *inner.firstBunny.timer);
  expectAtRest(outer);
  expectAtRest(inner);
  // The inner click moved the defender last, and finishing the outer kill does not move it back.
  EXPECT_EQ(f.defender->Top(), 184);
}

TEST_F(Shots, FiringTheSameLaneDuringItsOwnKillCountsASecondKill) {
  carrots::Lane& l = lane(1);
  walking(*l.firstBunny.image, *l.firstBunny.timer, 280);
  walking(*l.secondBunny.image, *l.secondBunny.timer, 1000);
  // The wait has the shot timer off and the bunny still visible, so the click fires again. The new
  // shot steps to 205, past 280 - 90 = 190, and its kill completes inside the first; then the
  // first one completes and counts too.
  backend.post([&] {
    clickOn(*l.cannon);  // the dying bunny still stands on the field
    tick(*l.shotTimer);
  });
  clickOn(*l.cannon);
  tick(*l.shotTimer);
  expectKills(2);
  expectKilled(*l.firstBunny.image, *l.firstBunny.timer);
  EXPECT_EQ(l.secondBunny.image->Left(), 1000);
  expectAtRest(l);
}

TEST_F(Shots, WaitEndsAfter25MsOnAWrappingClock) {
  struct Case {
    std::uint32_t startClock, step;
    std::int32_t waitMs;
    int dispatches;
  };
  // Elapsed time has to be taken as an unsigned difference. From 0xFFFFFFF0 a wait of 25 ends at
  // reading 9, and comparing readings directly would end it after the first dispatch; the
  // difference still grows from 0 to 25.
  const Case cases[] = {
      {0, 1, 25, 26},            // readings 0 .. 25, one dispatch after each
      {0xFFFFFFF0u, 1, 25, 26},  // across the clock's wrap-around
      {0x7FFFFFF0u, 1, 25, 26},  // across the sign bit
      {0, 10, 25, 4},            // 0, 10, 20, 30
      {0, 1000, 25, 2},          // a slow machine: one late reading ends it
      {0, 1, 0, 1},              // every wait handles the pending events at least once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.startClock << " step " << c.step);
    backend.clock = c.startClock;
    // The virtual clock moves on by this much with each reading, so the number of dispatches tells
    // how often the wait looked at the clock.
    backend.clockStep = c.step;
    backend.processMessagesCalls = 0;
    carrots::PumpWait(f, c.waitMs);
    EXPECT_EQ(backend.processMessagesCalls, c.dispatches);
  }
}

}  // namespace
