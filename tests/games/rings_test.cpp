// The ring game: its rules, that every colour left on a ring can be hit from the shooter, and whole runs
// in the real scene played by aiming, with their losses, continues, wins, rewards and the lock.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <set>

#include "games/rings/ball_rotate.h"
#include "games/rings/ring_rules.h"
#include "games/rings/ring_script.h"
#include "games/rings/ring_templates.h"
#include "games/rings/rings.h"
#include "platform/ads/ad_network.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/time/clock.h"
#include "tests/games/rings_game.h"

namespace {

namespace rings = pirouelle::rings;
using pirouelle::BallRotate;
using pirouelle::RingScript;
using pirouelle::Rings;
using rings_testing::arcWidth;
using rings_testing::RingsGame;
using rings_testing::wrap180;

// ---- Rules -------------------------------------------------------------------------------------------

TEST(RingsRules, EverySegmentGetsADifferentColourOfTheNine) {
    // The fixed seed makes the generator give the same sequence on each run, so a failure here can
    // be repeated.
    std::mt19937 r(3);
    for (int segments = 1; segments <= rings::kColours; ++segments)
        for (int round = 0; round < 50; ++round) {
            std::vector<int> c = rings::colourSegments(r, segments);
            ASSERT_EQ(int(c.size()), segments);
            // The set drops repeats, so its size equals the vector's only when no colour came
            // twice. It is also sorted, so checking its first and last elements bounds the whole
            // draw to 0 up to kColours - 1.
            std::set<int> distinct(c.begin(), c.end());
            EXPECT_EQ(distinct.size(), c.size());
            EXPECT_GE(*distinct.begin(), 0);
            EXPECT_LT(*distinct.rbegin(), rings::kColours);
        }
}

// Draws 400 speeds and hold times a level and checks them against that level's row, sorting the
// draws by sign because levels 3 to 5 have separate ranges for each direction.
TEST(RingsRules, SpeedAndHoldFollowTheLevel) {
    struct Row {
        int level;
        // The upper ends are exclusive and draws come in tenths, so the checks subtract 0.05. For
        // level 1, negHi is -1.8: the highest legal draw, -1.9, is below -1.85 and passes, while
        // -1.8 itself fails. The 1e-4 at the lower ends absorbs float rounding.
        float negLo, negHi, posLo, posHi, holdLo, holdHi;  // half-open draws / 10
    };
    // Levels 1 and 2 have 0, 0 as their positive range. A positive draw there would have to be
    // below -0.05, so it fails the range check as well as the count after the loop.
    const Row rows[] = {{1, -2.5f, -1.8f, 0, 0, 3.0f, 6.0f},     {2, -2.5f, -2.0f, 0, 0, 3.0f, 5.0f},
                        {3, -2.8f, -1.8f, 1.8f, 2.8f, 3.5f, 6.0f}, {4, -2.8f, -2.0f, 2.0f, 2.8f, 3.0f, 6.0f},
                        {5, -3.0f, -2.0f, 2.0f, 3.0f, 4.0f, 6.0f}};
    std::mt19937 r(11);
    for (const Row& row : rows) {
        int positive = 0;
        for (int i = 0; i < 400; ++i) {
            rings::SpeedHold s = rings::drawSpeed(r, row.level);
            if (s.speed > 0) {
                ++positive;
                EXPECT_GE(s.speed, row.posLo - 1e-4f);
                EXPECT_LT(s.speed, row.posHi - 0.05f);
            } else {
                EXPECT_GE(s.speed, row.negLo - 1e-4f);
                EXPECT_LT(s.speed, row.negHi - 0.05f);
            }
            EXPECT_GE(s.seconds, row.holdLo - 1e-4f);
            EXPECT_LT(s.seconds, row.holdHi - 0.05f);
        }
        // With an even chance of either sign, 400 draws give 200 positives with a standard
        // deviation of 10, so a margin of 50 is five deviations wide and still catches a lopsided
        // choice.
        if (row.level < 3) EXPECT_EQ(positive, 0) << "level " << row.level << " always turns clockwise";
        else EXPECT_NEAR(positive, 200, 50) << "level " << row.level << " reverses about half the time";
    }
}

TEST(RingsRules, FirstRingsAndTheLastComeFromTheirTemplates) {
    struct Case {
        int countKey, needed, a, want;
    };
    // The rows cover three cases. When countKey is needed - 1 the ring is the last and the answer
    // is -1 whatever a is, as in {3, 4, 3}. Otherwise countKey 0 gives 1 and countKey 1 gives 0,
    // and later rings give a - 1, so {2, 4, 7} gives 6.
    const Case cases[] = {{0, 4, 5, 1}, {1, 4, 5, 0}, {2, 4, 7, 6}, {3, 4, 3, -1}, {2, 5, 3, 2},
                          {3, 5, 7, 6}, {4, 5, 4, -1}, {6, 7, 5, -1}, {5, 7, 4, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(rings::nextRingTemplate(c.countKey, c.needed, c.a), c.want) << c.countKey << "/" << c.needed;
    // Keys needed for levels 1 to 5, indexed by level - 1. The scene tests below depend on these
    // numbers: level 1 ends at 4/4 and level 2 starts at 0/5.
    EXPECT_EQ(rings::countLevel, (std::array<int, 5>{4, 5, 5, 6, 7}));
}

// ---- Every remaining colour can be hit --------------------------------------------------------------

// Records the first thing a ball touches, and when the ball is gone (the scene frees it).
struct HitProbe : eng::Component {
    // Both pointers lead to locals of Range::fire and must be set before the engine steps, because
    // the callback and the destructor use them without a null check.
    std::string* hit = nullptr;
    bool* gone = nullptr;
    void onCollisionEnter(const eng::Contact& c) override {
        // Later contacts are ignored, so a ball that bounces from one segment to another still
        // reports the one it met first.
        if (hit->empty()) *hit = c.other.name();
    }
    ~HitProbe() override { *gone = true; }
};

// A bare shooting range: an engine with one ring and one ball at a time, without the game's own
// scene or rules. The ball starts 3.9 units straight below the ring's centre, and the caller puts
// the ring at ringAt before firing.
struct Range {
    testing_support::TestEngine t;
    const eng::Vec2 ringAt{0, 1.0f}, ballAt{0, -2.9f};

    // Fires one ball with the ring turned to `angle` and turning by `speed` a frame; what it hits first.
    std::string fire(RingScript& ring, float angle, float speed) {
        // The angle is set afresh for each shot, so the result doesn't depend on how far the ring
        // turned during the shots before it.
        ring.t->transform.localRotation = angle;
        ring.speed = speed;
        std::string hit;
        bool gone = false;
        eng::GameObject& ball = t.engine.scenes().instantiate(rings::ballTemplate(), "ball");
        ball.setLocalPosition(eng::Vec3{ballAt.x, ballAt.y, -0.5f});
        auto& probe = ball.add<HitProbe>();
        probe.hit = &hit;
        probe.gone = &gone;
        t.frames(1);
        // The ball has already lived through one frame here and may be gone, so the flag is
        // checked before its body is touched.
        if (!gone) ball.get<eng::RigidBody2D>()->addImpulse({0, 18});
        // The ball may be freed by the scene: only the probe's flag is read after a frame.
        for (int f = 0; f < 40 && hit.empty() && !gone; ++f) t.frames(1);
        // The ball has to be freed before this function returns, since the probe's destructor
        // writes to the local flag. A shot that touches nothing within 40 frames ends here too and
        // returns an empty string.
        if (!gone) t.engine.scenes().destroy(ball);
        t.frames(1);
        return hit;
    }
};

// For each ring shape, whole and thinned, and for each speed, fires from successive ring angles
// and collects the names of the segments hit first. A segment missing from that set after a full
// turn has no angle from which the shooter reaches it.
TEST(RingsReach, EveryColourLeftOnARingCanBeHitFromTheShooterAtEverySpeed) {
    std::vector<rings::RingShape> shapes = rings::ringShapes();
    shapes.push_back(rings::finalRingShape());
    ASSERT_GE(shapes.size(), 8u);
    // Slow, middle and fast turns in both directions, from 1.8 to the 3.0 that is the largest
    // speed in the level table above. Negative speeds turn clockwise.
    const float speeds[] = {-3.0f, -2.4f, -1.8f, 1.8f, 2.4f, 3.0f};
    Range range;
    for (size_t s = 0; s < shapes.size(); ++s) {
        // The segments of a ring get different colours, so a shape with more arcs than there are
        // colours could not be coloured.
        ASSERT_LE(shapes[s].arcs.size(), size_t(rings::kColours));
        // The whole ring, and the ring after every other segment has burst.
        for (bool thinned : {false, true}) {
            eng::GameObject& ring = range.t.engine.scenes().instantiate(rings::ringTemplate(shapes[s]), "ring");
            ring.setLocalPosition(range.ringAt);
            auto& script = *ring.get<RingScript>();
            // Holds names rather than pointers because the probe reports a hit by the name of the
            // object touched.
            std::set<std::string> left;
            for (size_t i = 0; i < script.list.size(); ++i) {
                // Odd positions go and even ones stay: a ring of five keeps 0, 2 and 4. This opens
                // gaps through which a ball may pass to the far side.
                if (thinned && i % 2 == 1) range.t.engine.scenes().destroy(*script.list[i]);
                else left.insert(script.list[i]->name());
            }
            // Gives the scene a step after the removals, before the first shot is fired at the
            // thinned ring.
            range.t.frames(1);
            for (float speed : speeds) {
                std::set<std::string> reached;
                // The ring's angle at a shot is any step of its turn: try a full turn of them.
                const int steps = int(std::ceil(360.0f / std::fabs(speed)));
                // Stops as soon as each remaining segment has been hit. At speed 3.0 the worst
                // case is 120 shots, from 0 to 357 degrees in steps of 3.
                for (int k = 0; k < steps && reached.size() < left.size(); ++k) {
                    std::string hit = range.fire(script, float(k) * speed, speed);
                    if (!hit.empty()) reached.insert(hit);
                }
                for (const std::string& name : left)
                    EXPECT_TRUE(reached.count(name)) << "ring " << s << (thinned ? " thinned" : "") << ", speed "
                                                     << speed << ": " << name << " cannot be hit";
            }
            // The old ring is removed before the next is built at the same spot, so balls can't
            // strike leftovers of the previous shape.
            range.t.engine.scenes().destroy(ring);
            range.t.frames(1);
        }
    }
}

// ---- The real scene ----------------------------------------------------------------------------------

TEST(RingsScene, StartsWithTheLevelsKeysAndTheGirlInHerOutfit) {
    RingsGame game("start");
    game.enter(2);
    EXPECT_EQ(game.object("txtCount")["text"], "0/5");
    // There are seven key slots, as many as the highest level needs. Level 2 needs five, so slots
    // 0 to 4 show and 5 and 6 stay hidden.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(game.shown("shadowKey" + std::to_string(i)), i < 5) << i;
    EXPECT_TRUE(game.shown("beginBtn"));
    EXPECT_EQ(game.object("girl")["sprite"], "girl/1");
    EXPECT_EQ(game.object("up")["sprite"], "blusa/5");
    EXPECT_EQ(game.object("down")["sprite"], "jubka/2");
    EXPECT_EQ(game.object("shoes")["sprite"], "shoes/3");
    EXPECT_TRUE(game.object("pet").is_null()) << "no pet in the ring game";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(game.shown("heart" + std::to_string(i)));
}

TEST(RingsScene, PauseHoldsTheRingAndContinueTurnsItAgain) {
    RingsGame game("pause");
    game.enter();
    game.begin();
    ASSERT_TRUE(game.waitFor([&] { return game.g().ball() != nullptr; }, 2));
    game.run({{"cmd", "press"}, {"op", "pause"}});
    EXPECT_TRUE(game.shown("panelPause"));
    const float held = game.g().currentRing->transform.localRotation;
    game.t.seconds(2);
    // Exact equality is meant: a paused ring must not turn even by a rounding error.
    EXPECT_EQ(game.g().currentRing->transform.localRotation, held);
    game.run({{"cmd", "press"}, {"op", "cont"}});
    game.t.seconds(0.5);
    EXPECT_FALSE(game.shown("panelMain"));
    // Level 1 draws only negative speeds, so the angle has to fall once the game goes on. A mere
    // difference would also accept a turn the wrong way.
    EXPECT_LT(game.g().currentRing->transform.localRotation, held) << "level 1 turns clockwise";
}

// Pauses between two rings, when the first has been cleared and its key is still flying. The key
// must not be counted during the pause, and afterwards the count and the next ring must follow as
// usual.
TEST(RingsScene, PauseHoldsAKeyInFlightAndTheRingThatFollowsIt) {
    RingsGame game("pause-key");
    game.enter();
    game.begin();
    ASSERT_TRUE(game.waitFor([&] { return game.g().ball() != nullptr; }, 2));
    for (int i = 0; i < 3 && !game.g().currentList.empty(); ++i) game.shoot();
    ASSERT_TRUE(game.g().currentList.empty()) << "the first ring has three segments";
    ASSERT_TRUE(game.waitFor([&] { return game.shown("Luchi"); }, 1));
    game.run({{"cmd", "press"}, {"op", "pause"}});
    game.t.seconds(4);
    EXPECT_EQ(game.g().countKey, 0) << "the key waits in its flight";
    EXPECT_TRUE(game.shown("Luchi"));
    // Whether the next ring is already there at this moment is left open. If it is, it must stand
    // still.
    if (eng::GameObject* ring = game.g().currentRing) {
        const float held = ring->transform.localRotation;
        game.t.seconds(1);
        EXPECT_EQ(ring->transform.localRotation, held) << "no ring turns under the pause panel";
    }
    game.run({{"cmd", "press"}, {"op", "cont"}});
    ASSERT_TRUE(game.waitFor([&] { return game.g().countKey == 1; }, 4));
    ASSERT_TRUE(game.waitFor([&] { return game.g().ball() && game.g().ring(); }, 2));
    const float turning = game.g().currentRing->transform.localRotation;
    game.t.seconds(0.3);
    // Compares for difference only, as the point is that the new ring moves again after the pause.
    EXPECT_NE(game.g().currentRing->transform.localRotation, turning);
}

// Brings the run down to one heart, pauses with the losing ball in the air, and follows that loss
// through to the lose panel. It also checks that no pause can slip in between the last heart and
// the panel.
TEST(RingsScene, ABallInFlightWaitsOutThePauseAndTheLastHeartClosesIt) {
    RingsGame game("pause-ball");
    game.enter();
    game.begin();
    game.loseHearts(2);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_EQ(game.g().countLose, 1);
    // This shot is left in flight, so the pause comes before its outcome has been counted.
    game.shoot(true, false);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    game.run({{"cmd", "press"}, {"op", "pause"}});
    game.t.seconds(2);
    EXPECT_NE(game.g().ballGo, nullptr) << "the ball hangs where it was";
    EXPECT_EQ(game.g().countLose, 1);
    game.run({{"cmd", "press"}, {"op", "cont"}});
    ASSERT_TRUE(game.waitFor([&] { return game.g().ballGo == nullptr; }, 2)) << "and flies on after";
    EXPECT_EQ(game.g().countLose, 0);
    game.t.frames(2);
    ASSERT_FALSE(game.shown("panelLose")) << "the lose panel comes a second later";
    EXPECT_FALSE(game.object("pauseBtn")["interactable"].get<bool>());
    // Calls the method directly, past the disabled button, so that pause() itself has to refuse
    // once the last heart is gone.
    game.g().pause();
    EXPECT_FALSE(game.shown("panelPause"));
    ASSERT_TRUE(game.waitFor([&] { return game.t.engine.ads().showing(); }, 3)) << "the first loss's interstitial";
    game.t.engine.ads().closeCurrent();
    game.t.frames(2);
    EXPECT_TRUE(game.shown("panelLose"));
    EXPECT_FALSE(game.shown("panelPause"));
}

TEST(RingsScene, ATapOnTheBallTheGirlOrThePresentShoots) {
    RingsGame game("tap-ball");
    game.enter();
    game.begin();
    for (const char* where : {"ball", "Girl", "present"}) {
        SCOPED_TRACE(where);
        // Waits until the new ball can be shot; a tap sent earlier would test nothing. After the
        // tap, either a cleared flagpress or a ball already gone counts as a shot.
        ASSERT_TRUE(game.waitFor([&] { return game.g().ball() && game.g().ball()->flagpress; }, 3));
        eng::GameObject* o = game.t.engine.scenes().find(where);
        ASSERT_NE(o, nullptr);
        const eng::Vec3 at = o->worldPosition();
        for (const char* action : {"down", "up"})
            game.run({{"cmd", "pointer"}, {"action", action}, {"world", {at.x, at.y + 0.2f}}});
        game.t.frames(1);
        EXPECT_FALSE(game.g().ball() && game.g().ball()->flagpress) << "the ball is on its way";
        // Leaves time for this shot to end before the next target is tried.
        game.t.seconds(2.5);
    }
}

TEST(RingsScene, ABallThroughAGapIsReplacedWithoutLosingAHeart) {
    RingsGame game("gap");
    game.enter();
    game.begin();
    ASSERT_TRUE(game.waitFor([&] { return game.g().ball() && game.g().ring(); }, 2));
    // Two of the first ring's three segments have burst; the one left is turned to the right side.
    Rings& g = game.g();
    std::vector<eng::GameObject*> segments = g.ring()->remaining();
    ASSERT_EQ(segments.size(), 3u);
    const std::string kept = segments[0]->tag();
    // The segments are removed behind the game's back rather than by hits, so the game's own
    // record of the remaining colours has to be brought in line by hand just below.
    for (size_t i = 1; i < segments.size(); ++i) game.t.engine.scenes().destroy(*segments[i]);
    // currentList holds indexes into nameColor, not names, so the kept segment's tag is turned
    // back into its index. With this one entry left, the next ball can only take that colour.
    g.currentList = {int(std::find(rings::nameColor.begin(), rings::nameColor.end(), kept) - rings::nameColor.begin())};
    g.h = 0;
    game.t.frames(1);
    // The result is dropped on purpose: sounds from before the shot must not count as the swoosh
    // looked for at the end.
    game.t.engine.audio().takePlayed();
    for (int f = 0; f < 600; ++f) {
        // Predicts where the middle of the kept segment will be eight frames on, 60 being half of
        // a 120 degree arc. At speed -2 the lead is -16, so the shot goes when the rotation is
        // near -44. The accepted window is 4 degrees wide and a level 1 step is at most 2.5, so a
        // steady turn can't jump over it.
        const float middle = segments[0]->worldRotation() + 60 + g.ring()->speed * 8;
        if (std::fabs(wrap180(middle)) <= 2) break;
        game.t.frames(1);
    }
    game.run({{"cmd", "press"}, {"op", "press"}});
    ASSERT_TRUE(game.waitFor([&] { return g.ballGo == nullptr; }, 3)) << "the ball left the screen";
    ASSERT_TRUE(game.waitFor([&] { return g.ballGo != nullptr; }, 1)) << "and a new one came";
    EXPECT_EQ(g.countLose, 3);
    EXPECT_EQ(g.currentColor, kept) << "the new ball takes the colour still on the ring";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(game.shown("heart" + std::to_string(i)));
    bool swoosh = false;
    for (const eng::PlayedSound& p : game.t.engine.audio().takePlayed()) swoosh |= p.clip == "swoosh";
    EXPECT_TRUE(swoosh);
}

// The game's own aim (used where a shot is timed from outside, as a browser test does) is good enough
// to clear a run, and says no while the ball cannot be shot.
TEST(RingsScene, ShotsTakenWhenTheGameSaysTheyAreLinedUpClearTheRun) {
    RingsGame game("aim");
    game.enter(1, 0);
    EXPECT_FALSE(game.g().shotLinedUp()) << "before the run begins";
    game.begin();
    // The finger appears when the run is won and ends the loop. The limit of 80 shots keeps a bad
    // aim from looping forever.
    for (int shot = 0; shot < 80 && !game.shown("finger"); ++shot) {
        // Waits for either event, because after the last key no further shot lines up and the
        // finger comes instead.
        ASSERT_TRUE(game.waitFor([&] { return game.g().shotLinedUp() || game.shown("finger"); }, 12));
        if (game.shown("finger")) break;
        game.run({{"cmd", "press"}, {"op", "press"}});
        EXPECT_FALSE(game.g().shotLinedUp()) << "a ball in flight cannot be shot again";
        // Waits for the ball to go, so each pass of the loop accounts for exactly one shot.
        ASSERT_TRUE(game.waitFor([&] { return game.g().ballGo == nullptr; }, 2));
    }
    ASSERT_TRUE(game.waitFor([&] { return game.shown("finger"); }, 5));
    EXPECT_EQ(game.g().countLose, 3);
    EXPECT_EQ(game.g().countKey, 4);
}

TEST(RingsScene, APlayerWinsALevelOneRunByAimingAndTheGameRestsForTwentyMinutes) {
    RingsGame game("win");
    game.enter(1, 0);
    // Taken before the run, because the reward is checked as a difference from what the player
    // already had.
    const int coins = game.stored("Coin"), crystals = game.stored("Crystall");
    game.snap("start");
    game.begin();
    EXPECT_FALSE(game.shown("panelMain"));
    for (int i = 0; i < 4; ++i) game.shoot();
    game.t.seconds(1.2);
    game.snap("run");
    game.clearRings();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_EQ(game.g().countKey, 4);
    EXPECT_EQ(game.object("txtCount")["text"], "4/4");
    EXPECT_FALSE(game.shown("zamok"));
    EXPECT_FALSE(game.shown("sphera"));
    // The lock is stored as soon as the last key is in, before the present is opened, so leaving
    // without the reward doesn't avoid the rest time.
    EXPECT_EQ(game.store().getString("Rings"), "close");
    EXPECT_EQ(game.store().getString("DataRings"), game.t.engine.clock().nowText());
    EXPECT_FALSE(game.object("pauseBtn")["interactable"].get<bool>());

    game.run({{"cmd", "tap"}, {"name", "present"}});
    ASSERT_TRUE(game.waitFor([&] { return game.shown("panelWinnerCount"); }, 2));
    game.t.seconds(0.5);
    game.snap("winner");
    // The reward is drawn at random, so the test reads the draw and follows it: 7 and above pays
    // one crystal, anything lower pays 25 coins.
    const bool crystal = game.g().tWinner >= 7;
    EXPECT_EQ(game.object("countTxtWin")["text"], crystal ? "1" : "25");
    game.run({{"cmd", "press"}, {"op", "getRewardWinner"}});
    ASSERT_TRUE(game.waitFor([&] { return game.shown("timePanel"); }, 5));
    EXPECT_EQ(game.stored("Coin"), coins + (crystal ? 0 : 25));
    EXPECT_EQ(game.stored("Crystall"), crystals + (crystal ? 1 : 0));
    EXPECT_EQ(game.stored("Experience"), 8);
    EXPECT_FALSE(game.shown("beginBtn"));
    EXPECT_EQ(game.object("txtTime")["text"], "20:00");
    game.snap("locked");
    game.t.seconds(1.1);
    EXPECT_EQ(game.object("txtTime")["text"], "19:59");

    game.t.seconds(1200);
    game.t.frames(2);
    EXPECT_EQ(game.store().getString("Rings"), "open");
    EXPECT_TRUE(game.shown("beginBtn"));
    EXPECT_FALSE(game.shown("timePanel"));

    // A second run of the visit starts from a fresh scene: no keys, the lock and the bubble back. (The
    // scene is loaded again either when the lock ends or by the begin button of a finished run.)
    game.begin();
    game.t.frames(2);
    // If the first press only reloaded the scene, the run hasn't begun yet and a second press
    // starts it.
    if (game.g().state() != Rings::State::Running) game.begin();
    EXPECT_EQ(game.g().state(), Rings::State::Running);
    EXPECT_EQ(game.g().countKey, 0);
    EXPECT_EQ(game.object("txtCount")["text"], "0/4");
    for (const char* piece : {"zamok", "sphera", "present"}) EXPECT_TRUE(game.shown(piece)) << piece;
    EXPECT_FALSE(game.shown("finger"));
    EXPECT_TRUE(game.object("pauseBtn")["interactable"].get<bool>());
    EXPECT_TRUE(game.waitFor([&] { return game.g().ball() != nullptr; }, 2));
}

// Starts at 45 experience so that the 8 for a won run cross the level's limit of 50: 45 + 8 = 53,
// which leaves level 2 with 3 towards the next 200.
TEST(RingsScene, AWonRunThatReachesLevelTwoPaysTheLevelUpGifts) {
    RingsGame game("levelup");
    game.enter(1, 45);
    const int coins = game.stored("Coin"), crystals = game.stored("Crystall");
    game.begin();
    game.clearRings();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    game.run({{"cmd", "tap"}, {"name", "present"}});
    ASSERT_TRUE(game.waitFor([&] { return game.shown("panelWinnerCount"); }, 2));
    const bool crystal = game.g().tWinner >= 7;
    game.run({{"cmd", "press"}, {"op", "getRewardWinner"}});
    ASSERT_TRUE(game.waitFor([&] { return game.shown("timePanel"); }, 15));
    EXPECT_EQ(game.stored("Level"), 2);
    EXPECT_EQ(game.stored("Experience"), 3);
    EXPECT_EQ(game.object("txtExp")["text"], "3/200");
    // The level-up gift of 30 coins and one crystal comes on top of the run's own reward. With a
    // coin reward that makes 55 coins and one crystal; with a crystal reward, 30 coins and two
    // crystals.
    EXPECT_EQ(game.stored("Coin"), coins + (crystal ? 0 : 25) + 30);
    EXPECT_EQ(game.stored("Crystall"), crystals + (crystal ? 1 : 0) + 1);
}

TEST(RingsScene, LossesWithAdvertsInterstitialFirstThenContinueOffers) {
    RingsGame game("ads-fill");
    game.enter();
    game.begin();
    game.loseHearts(3);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // The first loss of the visit: an interstitial, and the lose panel only once it has closed.
    EXPECT_TRUE(game.t.engine.ads().showing());
    EXPECT_FALSE(game.shown("panelLose"));
    game.snap("interstitial");
    game.t.engine.ads().closeCurrent();
    game.t.frames(2);
    EXPECT_TRUE(game.shown("panelLose"));
    EXPECT_TRUE(game.shown("WindowContinue"));
    EXPECT_EQ(game.object("numAd")["text"], "10");
    EXPECT_FALSE(game.shown("netSpasibo"));
    game.t.seconds(4.5);
    EXPECT_TRUE(game.shown("netSpasibo"));
    game.snap("lose");

    // Watched to the end: two hearts and a new ball.
    game.run({{"cmd", "press"}, {"op", "showReward"}});
    ASSERT_TRUE(game.t.engine.ads().showing());
    // The advert is left to end by itself. Closing it from the test, as done for the second loss,
    // would count as leaving early and give no hearts.
    ASSERT_TRUE(game.waitFor([&] { return !game.t.engine.ads().showing(); }, 8));
    game.t.frames(2);
    EXPECT_FALSE(game.shown("panelLose"));
    EXPECT_EQ(game.g().countLose, 2);
    EXPECT_TRUE(game.shown("heart0"));
    EXPECT_TRUE(game.shown("heart1"));
    EXPECT_FALSE(game.shown("heart2"));
    EXPECT_TRUE(game.waitFor([&] { return game.g().ball() != nullptr; }, 1));
    game.t.seconds(1);  // the next rewarded advert loads

    // The second loss goes straight to the lose panel; an advert closed early leaves the restart plate.
    game.loseHearts(2);
    // loseHearts uses fatal assertions, which end only the helper itself, so the test has to check
    // for them and stop here.
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_FALSE(game.t.engine.ads().showing());
    EXPECT_TRUE(game.shown("panelLose"));
    EXPECT_TRUE(game.shown("WindowContinue"));
    game.run({{"cmd", "press"}, {"op", "showReward"}});
    game.t.seconds(1);
    game.t.engine.ads().closeCurrent();
    game.t.frames(2);
    EXPECT_TRUE(game.shown("panelZanovo"));
    EXPECT_FALSE(game.shown("WindowContinue"));
    // An advert closed early gives nothing back: the hearts stay at zero and the offer to continue
    // is gone.
    EXPECT_EQ(game.g().countLose, 0);
    game.snap("restart");
}

TEST(RingsScene, WithoutAdvertsEveryLossShowsTheRestartPlateAtOnce) {
    RingsGame game("ads-none", "none");
    for (int visit = 0; visit < 2; ++visit) {
        // Only the first round enters the scene. The second plays on in the scene that the restart
        // button reloaded, which shows that a restart leaves the game ready for a new run.
        if (visit == 0) game.enter();
        game.begin();
        game.loseHearts(3);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        EXPECT_FALSE(game.t.engine.ads().showing());
        EXPECT_TRUE(game.shown("panelLose"));
        EXPECT_TRUE(game.shown("panelZanovo"));
        EXPECT_FALSE(game.shown("WindowContinue"));
        game.run({{"cmd", "press"}, {"op", "zanovo"}});
        game.t.frames(2);
        EXPECT_TRUE(game.shown("beginBtn")) << "restart reloads the scene";
        EXPECT_EQ(game.g().countLose, 3);
    }
}

}  // namespace
