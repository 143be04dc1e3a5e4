// The lift game: its blocks chain into a passable shaft at every level, the pickup and speed rules, and
// runs in the real scene: lane changes, pause, the crash and its continue offer, pickups flying to the
// counter, the arrival that wins and pays what was caught.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "frame/coin_lift.h"
#include "games/lift/lift.h"
#include "games/lift/lift_blocks.h"
#include "games/lift/lift_script_motion.h"
#include "platform/ads/ad_network.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/time/clock.h"
#include "tests/support/play_game.h"

namespace {

namespace lift = pirouelle::lift;
namespace pickup = pirouelle::pickup;
using pirouelle::CoinLift;
using pirouelle::Lift;
using pirouelle::LiftScriptMotion;
using json = nlohmann::json;

// ---- Blocks and rules --------------------------------------------------------------------------------

TEST(LiftBlocks, EveryRandomBlockIsEnteredByItsListsLaneAndLeftOpenByItsExit) {
    const lift::LiftBlocks blocks;
    const auto lists = blocks.byEntry();
    for (int lane = 0; lane < 3; ++lane) {
        // Every entry lane has six random blocks, so wherever one block lets the car out there is
        // a block that takes it in.
        ASSERT_EQ(lists[size_t(lane)].size(), 6u);
        for (const lift::Block& b : lists[size_t(lane)]) {
            EXPECT_EQ(b.begin, lane);
            EXPECT_TRUE(b.list.size() == 6 || b.list.size() == 8);
            // Rows run from the bottom up: front() is the floor the car enters and back() the one
            // it leaves by. In a row 0 is an open cell and 1 a wall, indexed by lane from left to
            // right.
            EXPECT_EQ(b.list.front()[size_t(lane)], 0) << "entry lane open at the bottom";
            EXPECT_EQ(b.list.back()[size_t(b.end)], 0) << "exit lane open at the top";
        }
    }
    // There is one transition block per exit lane, because the last random block may end in any of
    // the three while the final block is entered in the middle one.
    for (int exit = 0; exit < 3; ++exit) {
        const lift::Block& t = blocks.transition(exit);
        EXPECT_EQ(t.list.front()[size_t(exit)], 0);
        EXPECT_EQ(t.end, 1);
        EXPECT_EQ(t.list.back()[1], 0) << "leads into the final block's middle lane";
    }
    // The start block is three floors with the middle lane open and walls on both sides. Tests
    // below rely on it: a sideways move right after the start hits a wall unless the car is
    // ghosted.
    EXPECT_EQ(blocks.start.list, (std::vector<lift::Row>(3, lift::Row{1, 0, 1})));
    EXPECT_EQ(blocks.end.list.size(), 8u);
}

TEST(LiftBlocks, OpenCellsGoRoundACycleOfTwentyOneWithPickupsOnlyInTheirSeven) {
    // The fixed seed repeats the same draws on each run, so the share checks at the end do not
    // come and go by chance.
    std::mt19937 r(5);
    int countCoin = 0, coins = 0, crystals = 0, chances = 0;
    for (int cell = 0; cell < 21 * 400; ++cell) {
        // Positions count from 1: cell 0 is position 1, cell 20 is position 21 and cell 21 is
        // position 1 again.
        const int position = cell % 21 + 1;
        const lift::CellPickup p = lift::pickupRule(countCoin, r);
        // Positions 13 to 19 are the seven that may hold a pickup, so 400 cycles give 2800
        // chances.
        if (position >= 13 && position <= 19) ++chances;
        else EXPECT_EQ(p, lift::CellPickup::None) << "cell " << position << " of the cycle";
        coins += p == lift::CellPickup::Coin;
        crystals += p == lift::CellPickup::Crystal;
        // The rule advances the caller's counter through its argument: it stands at the position
        // just handled and drops to 0 after the 21st, which starts the next cycle.
        EXPECT_EQ(countCoin, position == 21 ? 0 : position);
    }
    // Two thirds of 2800 chances is about 1867 pickups, and one in 34 of those is about 55
    // crystals. The tolerances leave room for the scatter of a random draw, so a change to the
    // odds has to be made here too.
    EXPECT_NEAR(double(coins + crystals) / chances, 2.0 / 3, 0.03);
    EXPECT_NEAR(double(crystals) / (coins + crystals), 1.0 / 34, 0.012);
}

TEST(LiftBlocks, SpeedStepsByLevelAndBlocksBuilt) {
    struct Case {
        int level, stage;
        float speed;  // 0: unchanged
    };
    // The same count of blocks can mean different things by level: 9 changes nothing at level 1
    // but sets 3.1 at level 2. Level 5 has a step down to 3.5 at 15 before it rises to 4.0 at 18.
    const Case cases[] = {{1, 5, 2.8f}, {1, 9, 0},    {2, 9, 3.1f},  {3, 5, 0},     {3, 8, 3.1f}, {3, 12, 3.3f},
                          {4, 14, 3.7f}, {4, 15, 0},  {5, 15, 3.5f}, {5, 18, 4.0f}, {5, 4, 0}};
    for (const Case& c : cases) {
        auto s = lift::speedStep(c.level, c.stage);
        // Zero can stand for "unchanged" because no step sets a speed of 0. In the other branch
        // value_or(0) turns a missing step into a failed comparison instead of reading an empty
        // optional.
        if (c.speed == 0) EXPECT_FALSE(s) << c.level << "/" << c.stage;
        else EXPECT_EQ(s.value_or(0), c.speed) << c.level << "/" << c.stage;
    }
}

// ---- The real scene ----------------------------------------------------------------------------------

struct LiftGame : testing_support::PlayGame<Lift> {
    // Adverts are off unless a test passes "fill", which the tests of the interstitial and the
    // continue offer need. The clothes given here are what the lanes test reads back as the sprite
    // of "up".
    explicit LiftGame(const std::string& name, const char* ads = "none")
        : PlayGame({"Lift", "lift", "startGame",
                    {{"PathUp", "blusa/5"}, {"PathDown", "jubka/2"}, {"PathShoes", "shoes/3"}}},
                   name, ads) {}
    LiftScriptMotion& car() { return *g().motion(); }
    eng::BoxCollider2D& carBox() { return *g().lift->get<eng::BoxCollider2D>(); }
    // Begins and waits until the shaft moves and the lane buttons work.
    void begin() {
        // Hides the base begin() and calls it first. The wait matters because a press on a lane
        // button that is not yet interactable would not test steering. A failed ASSERT in here
        // returns from this helper, not from the test that called it.
        PlayGame::begin();
        ASSERT_TRUE(waitFor([&] { return object("vlevo")["interactable"].get<bool>(); }, 8));
    }
    // The car passes through walls (as while it blinks after a continue) but still catches pickups.
    void ghost(bool on) { carBox().isTrigger = on; }
    // The shaft comes down past a car that keeps its height, so this value falls while the run
    // goes on and stays exactly equal while it is frozen.
    float panelY() { return g().motionPanel->worldPosition().y; }
    // Takes the sounds played so far, so a test calls it once and drops the result to start its
    // count from zero.
    int boomsPlayed() {
        int n = 0;
        for (const eng::PlayedSound& p : t.engine.audio().takePlayed()) n += p.clip == "boom";
        return n;
    }
};

// The shaft as a grid of rows on the panel, rebuilt from the wall segments of the live groups.
struct Shaft {
    // The map is ordered by floor number, which lets passable() walk it from the bottom up.
    std::map<long, lift::Row> rows;  // by floor number from the start block's bottom floor
    std::vector<std::pair<long, int>> pickups;

    explicit Shaft(Lift& g) {
        for (eng::GameObject* group : g.listCurrentGO) {
            const float gy = group->localPosition().y;
            for (auto& child : group->children()) {
                // Group and child heights are added in the panel's own space, so the result does
                // not depend on how far the panel has moved. Rounding absorbs the float error left
                // by the division.
                const long row = std::lround((gy + child->localPosition().y - g.startY) / g.delta);
                // An x of -posX gives lane 0, 0 gives lane 1 and posX gives lane 2.
                const int lane = int(std::lround(child->localPosition().x / g.posX)) + 1;
                // The row is made for whatever child comes first, wall or pickup, with all lanes
                // open; walls then close theirs. Resetting it on each child would wipe walls
                // already entered.
                if (!rows.count(row)) rows[row] = lift::Row{0, 0, 0};
                if (child->name() == "wall") rows[row][size_t(lane)] = 1;
                if (child->get<CoinLift>()) pickups.push_back({row, lane});
            }
        }
    }
    // Whether a car entering the lowest floor in the middle lane can reach the top open floor: it moves
    // sideways within a floor through open cells and climbs into the open cell above.
    bool passable() const {
        // Holds the lanes in which the car can arrive from the floor below; the search starts in
        // the middle one.
        std::set<int> lanes{1};
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            // Of those lanes, the ones open on this floor are where the car can climb in.
            std::set<int> here;
            for (int l : lanes)
                if (it->second[size_t(l)] == 0) here.insert(l);
            // Spreads sideways until a pass adds nothing. With the row {0, 0, 1} entered in lane
            // 1, the first pass adds lane 0 and the second finds no more. The inner loop walks a
            // copy, since the set grows meanwhile.
            for (bool grew = true; grew;) {
                grew = false;
                for (int l : std::set<int>(here))
                    for (int n : {l - 1, l + 1})
                        if (n >= 0 && n < 3 && it->second[size_t(n)] == 0 && here.insert(n).second) grew = true;
            }
            // The climb ends at the first floor with no reachable open cell. That counts as
            // success if the floor is walled right across; a row such as {0, 1, 1} reached from
            // lane 2 means a dead end.
            if (here.empty()) return it->second == lift::Row{1, 1, 1};  // the closed top of the final block
            lanes = here;
        }
        // Running out of floors without meeting a closed one means the final block is not there.
        return false;
    }
};

TEST(LiftScene, TheShaftGrowsWithTheLevelAndAlwaysHasAWayThrough) {
    LiftGame game("layout");
    for (int level = 1; level <= 5; ++level) {
        game.enter(level);
        Lift& g = game.g();
        // The finished shaft has n + 3 groups: the start block, n random blocks, the transition
        // block at index n + 1 and the final block on top.
        const int n = lift::countStepLevel[size_t(level - 1)];
        EXPECT_EQ(g.countStage, 3) << "three groups before the run begins";
        EXPECT_EQ(g.listCurrentGO.size(), 3u);
        // The rest of the shaft at once, as the run would build it one block at a time.
        while (g.countStage < n + 1) g.constructorFloor(g.currentIndexEnd);
        EXPECT_EQ(g.finish, nullptr);
        // This call takes the count from n + 1 to n + 2, the transition block, and the destination
        // floor must appear with it.
        g.constructorFloor(g.currentIndexEnd);
        EXPECT_NE(g.finish, nullptr) << "the destination floor comes with the transition block";
        // One group is left to build, so the first of these calls adds the final block and the
        // other two must leave the shaft as it is.
        for (int i = 0; i < 3; ++i) g.constructorFloor(g.currentIndexEnd);
        ASSERT_EQ(g.countStage, n + 3) << "level " << level;
        ASSERT_EQ(int(g.listCurrentGO.size()), n + 3) << "calls past the end add nothing";
        Shaft shaft(g);
        EXPECT_TRUE(shaft.passable()) << "level " << level;
        for (long row = 0; row < 3; ++row) EXPECT_EQ(shaft.rows[row], (lift::Row{1, 0, 1})) << "start block";
        // Pickups are checked against the bottom floor of the transition block: they may lie from
        // floor 3, just above the start block, up to the floor below this one.
        const long transitionRow = std::lround(g.listCurrentGO[size_t(n + 1)]->localPosition().y / g.delta);
        EXPECT_FALSE(shaft.pickups.empty());
        for (auto [row, lane] : shaft.pickups) {
            EXPECT_GE(row, 3) << "nothing in the start block";
            EXPECT_LT(row, transitionRow) << "nothing in the transition or final block";
            EXPECT_EQ(shaft.rows[row][size_t(lane)], 0) << "pickups lie in open cells";
        }
        const float destination = g.listCurrentGO.back()->localPosition().y;
        // The destination floor: the frame and doors at the final block's bottom floor.
        ASSERT_NE(g.finish, nullptr);
        // The frame hangs on the moving panel, as the blocks do, so it comes down with them and
        // its local height can be compared with theirs.
        EXPECT_EQ(g.rama->parent(), g.motionPanel);
        EXPECT_NEAR(g.rama->localPosition().y, destination - g.delta + 0.0262f, 1e-3);
        EXPECT_NEAR(g.finish->localPosition().y, destination - 0.5f * g.delta, 1e-3);
        EXPECT_NEAR(g.leftDoor->localPosition().x, 0.255f, 1e-4);
    }
}

TEST(LiftScene, ArrowsAndButtonsMoveOneLaneAndStopAtTheEdges) {
    LiftGame game("lanes");
    game.enter();
    EXPECT_FALSE(game.shown("girlInLift")) << "the girl steps in when the doors open";
    EXPECT_EQ(game.object("up")["sprite"], "blusa/5");
    game.begin();
    // Without this the first move would run into the start block's walls and end the run.
    game.ghost(true);
    auto x = [&] { return game.g().lift->worldPosition().x; };
    game.run({{"cmd", "press"}, {"op", "vlevo"}});
    game.t.frames(8);
    EXPECT_NEAR(x(), -lift::kPosX, 1e-3);
    // At the edge the button and the key are both tried, since either could push the car out of
    // the shaft.
    game.run({{"cmd", "press"}, {"op", "vlevo"}});
    game.run({{"cmd", "key"}, {"key", "left"}, {"action", "tap"}});
    game.t.frames(8);
    EXPECT_NEAR(x(), -lift::kPosX, 1e-3) << "no move past the left lane";
    // A quick double tap, by keys or buttons or both, crosses two lanes and ends on one.
    struct Tap {
        const char* kind;
        const char* what;
    };
    // Both pairs are written for a move to the right. The second round mirrors them to the left,
    // so it begins in the lane where the first one ended.
    const Tap right[2][2] = {{{"key", "right"}, {"key", "right"}}, {{"press", "vpravo"}, {"key", "right"}}};
    for (int i = 0; i < 2; ++i) {
        const float from = i == 0 ? -lift::kPosX : lift::kPosX;
        const float dir = i == 0 ? 1.0f : -1.0f;
        ASSERT_NEAR(x(), from, 1e-3);
        auto tap = [&](const Tap& t, bool flip) {
            std::string what = t.what;
            // Swaps the direction and keeps the device: "right" becomes "left" and "vpravo"
            // becomes "vlevo".
            if (flip) what = what == "right" ? "left" : what == "vpravo" ? "vlevo" : what;
            if (std::string(t.kind) == "key") game.run({{"cmd", "key"}, {"key", what}, {"action", "tap"}});
            else game.run({{"cmd", "press"}, {"op", what}});
        };
        tap(right[i][0], i == 1);
        // Two frames leave the car between lanes, which is the case under test: a second move
        // measured from its momentary x would end off the lane grid.
        game.t.frames(2);
        EXPECT_NE(x(), from) << "on its way";
        tap(right[i][1], i == 1);
        game.t.frames(16);
        // The first round goes from -kPosX to kPosX and the second goes back by the same two
        // lanes.
        EXPECT_NEAR(x(), from + dir * 2 * lift::kPosX, 1e-4) << "the second tap is made from the lane reached";
    }
    // Three quick taps towards the edge stop the car on the edge lane, not outside the shaft.
    for (int i = 0; i < 3; ++i) {
        // The car starts from the left lane here, where the second round ended, so two taps bring
        // it to the right lane and the third has nowhere to go.
        game.run({{"cmd", "key"}, {"key", "right"}, {"action", "tap"}});
        game.t.frames(1);
    }
    game.t.frames(20);
    EXPECT_NEAR(x(), lift::kPosX, 1e-4);
    EXPECT_NEAR(game.g().lift->worldPosition().y, Lift::kCarY, 1e-3);
}

TEST(LiftScene, PauseFreezesTheShaftAndTheArrowsAndTheContinueShowsTheShaft) {
    LiftGame game("pause", "fill");
    game.enter();
    game.begin();
    game.run({{"cmd", "press"}, {"op", "pause"}});
    EXPECT_TRUE(game.shown("panelPause"));
    const float paused = game.panelY();
    game.t.seconds(0.5);
    EXPECT_EQ(game.panelY(), paused);
    game.run({{"cmd", "press"}, {"op", "cont"}});
    game.t.seconds(0.2);
    EXPECT_LT(game.panelY(), paused);
    // Pausing a second time, after the shaft has moved on, gives a fresh height and x to compare
    // with once the key has been tapped.
    game.run({{"cmd", "press"}, {"op", "pause"}});
    const float frozen = game.panelY();
    const float carX = game.g().lift->worldPosition().x;
    // The start block's walls stand beside the car: a key under the pause panel would run it into one.
    game.run({{"cmd", "key"}, {"key", "left"}, {"action", "tap"}});
    game.t.seconds(0.5);
    EXPECT_EQ(game.g().lift->worldPosition().x, carX) << "the keys do not steer while paused";
    EXPECT_FALSE(game.car().b);
    EXPECT_EQ(game.panelY(), frozen);
    game.run({{"cmd", "press"}, {"op", "cont"}});
    game.t.seconds(0.2);
    EXPECT_LT(game.panelY(), frozen);
    // The tap must not be kept and carried out on resume, which would steer the car into the start
    // block's wall.
    EXPECT_EQ(game.g().lift->worldPosition().x, carX) << "nor after it";
    // A crash past the bar's first share, its advert watched: the shaft goes on in view.
    game.ghost(true);
    // The bar has to pass 0.15 for the continue to be offered; ghosting keeps walls from ending
    // the run before then.
    ASSERT_TRUE(game.waitFor([&] { return game.g().fillAmount() > 0.3f; }, 40));
    game.ghost(false);
    game.run({{"cmd", "press"}, {"op", "vpravo"}});
    ASSERT_TRUE(game.waitFor([&] { return game.car().b; }, 20));
    game.t.seconds(1.3);
    // The interstitial comes before the offer and has to be closed by hand. The rewarded advert
    // started below is left to finish by itself.
    if (game.t.engine.ads().showing()) game.t.engine.ads().closeCurrent();
    game.t.frames(2);
    ASSERT_TRUE(game.shown("WindowContinue"));
    game.run({{"cmd", "press"}, {"op", "showReward"}});
    ASSERT_TRUE(game.waitFor([&] { return !game.t.engine.ads().showing(); }, 8));
    game.t.frames(2);
    EXPECT_FALSE(game.shown("panelPause"));
    EXPECT_FALSE(game.shown("panelMain"));
    EXPECT_FALSE(game.shown("panelLose"));
}

TEST(LiftScene, ACrashOffersTheContinueOnlyBetweenFifteenAndNinetyFivePercentOfTheBar) {
    struct Case {
        float fill;
        int countLoseAds;  // 1: the interstitial comes first; 3: straight to the lose panel
        bool offered;
    };
    // The first and last fills lie just outside the offered range and 0.5 lies inside it. That
    // middle fill is tried with and without the interstitial, to show that the advert does not
    // decide the offer.
    for (const Case c : {Case{0.08f, 1, false}, Case{0.5f, 1, true}, Case{0.5f, 3, true}, Case{0.955f, 3, false}}) {
        SCOPED_TRACE(testing::Message() << "fill " << c.fill << ", losses counter " << c.countLoseAds);
        LiftGame game("offer", "fill");
        game.enter();
        game.begin();
        game.ghost(true);
        ASSERT_TRUE(game.waitFor([&] { return game.g().fillAmount() > c.fill; }, 60));
        // The fill must be reached before the run goes over to its ending, or the crash below
        // would not be one in mid-run.
        ASSERT_FALSE(game.g().flagEnd);
        game.g().countLoseAds = c.countLoseAds;
        // Calls the handler directly with a group as the thing hit. The car is still ghosted, so
        // no wall can crash it first and the bar stands close to the wanted fill.
        game.car().onCollisionEnter(eng::Contact{*game.g().listCurrentGO.back()});
        game.t.seconds(1.3);
        ASSERT_EQ(game.t.engine.ads().showing(), c.countLoseAds == 1);
        if (c.countLoseAds == 1) {
            game.t.engine.ads().closeCurrent();
            game.t.frames(2);
        }
        EXPECT_TRUE(game.shown("panelLose"));
        EXPECT_EQ(game.shown("WindowContinue"), c.offered);
        // The lose panel shows either the offer or the restart part, not both.
        EXPECT_EQ(game.shown("panelZanovo"), !c.offered);
    }
}

TEST(LiftScene, ACrashFreezesTheShaftIgnoresFurtherContactsAndStoresNothing) {
    LiftGame game("crash");
    game.enter();
    // A copy of the store from before the run; after the crash it must be the same, key for key.
    const json before = game.run({{"cmd", "store"}})["keys"];
    game.begin();
    // Drops the sounds played so far, so that the count below covers the crash alone.
    game.boomsPlayed();
    // The start block's walls stand beside the car: a move left runs into them.
    game.run({{"cmd", "press"}, {"op", "vlevo"}});
    ASSERT_TRUE(game.waitFor([&] { return game.car().b; }, 1));
    game.t.frames(2);
    const float frozen = game.panelY();
    EXPECT_TRUE(game.carBox().isTrigger) << "the car falls through the walls";
    EXPECT_FALSE(game.object("vlevo")["interactable"].get<bool>());
    EXPECT_FALSE(game.object("pauseBtn")["interactable"].get<bool>());
    game.t.seconds(1.5);
    EXPECT_EQ(game.boomsPlayed(), 1) << "one crash, however many walls the car falls through";
    EXPECT_EQ(game.panelY(), frozen);
    EXPECT_TRUE(game.shown("panelLose"));
    EXPECT_TRUE(game.shown("panelZanovo")) << "no advert, and the bar is under 15 %";
    EXPECT_FALSE(game.shown("WindowContinue"));
    game.snap("lose");
    EXPECT_EQ(game.run({{"cmd", "store"}})["keys"], before);
    game.run({{"cmd", "press"}, {"op", "zanovo"}});
    game.t.frames(2);
    // Three groups and a panel back at height 0 are the state of a freshly entered level.
    EXPECT_EQ(game.g().countStage, 3) << "restart builds a new shaft";
    EXPECT_EQ(game.panelY(), 0);
}

TEST(LiftScene, AContinueRespawnsInTheMiddleLaneUnharmedUntilGoAndKeepsThePickups) {
    LiftGame game("continue", "fill");
    game.enter();
    game.begin();
    game.ghost(true);
    ASSERT_TRUE(game.waitFor([&] { return game.g().fillAmount() > 0.3f; }, 40));
    game.run({{"cmd", "press"}, {"op", "vpravo"}});
    game.ghost(false);
    ASSERT_TRUE(game.waitFor([&] { return game.car().b; }, 20)) << "a wall comes down the right lane";
    game.t.seconds(1.3);
    // Read after the crash, when the ghost run has done its catching, as the floor for the count
    // after the continue.
    const int coins = game.g().coinCount;
    ASSERT_GT(coins, 0) << "the ghost run caught some on the way";
    ASSERT_TRUE(game.t.engine.ads().showing()) << "the first loss shows the interstitial";
    game.t.engine.ads().closeCurrent();
    game.t.frames(2);
    ASSERT_TRUE(game.shown("WindowContinue"));
    game.run({{"cmd", "press"}, {"op", "showReward"}});
    ASSERT_TRUE(game.waitFor([&] { return !game.t.engine.ads().showing(); }, 8));
    game.t.frames(2);
    EXPECT_FALSE(game.shown("panelLose"));
    const eng::Vec3 at = game.g().lift->worldPosition();
    EXPECT_NEAR(at.x, 0, 1e-3);
    EXPECT_NEAR(at.y, Lift::kCarY, 0.05f);
    EXPECT_TRUE(game.carBox().isTrigger) << "passes through walls while it blinks";
    EXPECT_TRUE(game.car().b);
    // The countdown shows 3, 2 and 1 for about a second each, so 2.5 seconds later it reads "1"
    // and the car must still pass through walls.
    EXPECT_EQ(game.object("otchet")["text"], "3");
    const float y = game.panelY();
    game.boomsPlayed();
    game.t.seconds(2.5);
    EXPECT_LT(game.panelY(), y) << "the shaft moves on";
    EXPECT_EQ(game.object("otchet")["text"], "1");
    EXPECT_TRUE(game.carBox().isTrigger);
    // Solid again at "Go!" (the car may stand in a wall then: the player had three seconds to move).
    ASSERT_TRUE(game.waitFor([&] { return game.object("otchet")["text"] == "Go!"; }, 1));
    EXPECT_FALSE(game.carBox().isTrigger);
    EXPECT_FALSE(game.car().b);
    EXPECT_EQ(game.boomsPlayed(), 0) << "no crash while it blinks";
    // Not an exact match, because the car goes on catching pickups while it passes through walls.
    EXPECT_GE(game.g().coinCount, coins) << "what was caught before the crash stays";
}

TEST(LiftScene, APickupFliesToItsCounterAndCountsOnce) {
    LiftGame game("pickup");
    game.enter();
    game.begin();
    game.ghost(true);
    CoinLift* flying = nullptr;
    eng::GameObject* coin = nullptr;
    // The last argument runs during the wait and notes the coin and its component, so the flight
    // can be followed from its start.
    ASSERT_TRUE(game.waitFor([&] { return flying != nullptr; }, 40, [&] {
        for (eng::GameObject* o : game.t.engine.scenes().findAllWithTag(pickup::kCoinTag))
            if (o->get<CoinLift>()->b) flying = o->get<CoinLift>(), coin = o;
    }));
    EXPECT_EQ(coin->parent(), nullptr) << "left its group";
    EXPECT_FALSE(flying->liftCol);
    // Read while the coin is still in flight and not yet counted. It must be exactly one higher at
    // the end: from 4 to 5, where counting the second touch as well would give 6.
    const int counted = game.g().coinCount;
    // Touching it again during its flight counts nothing.
    game.car().onTriggerEnter(eng::Contact{*coin});
    game.t.frames(6);
    EXPECT_GT(coin->worldPosition().y, game.g().lift->worldPosition().y) << "on its way";
    EXPECT_LT(coin->worldPosition().y, game.g().coinCounterWorld.y);
    // Stops on the frame the flight time is used up. The coin still exists then, so its final
    // place can be checked before the next frame removes it.
    ASSERT_TRUE(game.waitFor([&] { return flying->flyTime >= flying->flightDuration; }, 0.55));
    EXPECT_NEAR(coin->worldPosition().x, game.g().coinCounterWorld.x, 1e-3);
    EXPECT_NEAR(coin->worldPosition().y, game.g().coinCounterWorld.y, 1e-3);
    EXPECT_EQ(coin->worldPosition().z, -2);
    // The id is kept because the coin is gone after the next frame: from there on neither coin nor
    // flying may be dereferenced, and the search compares ids instead.
    const uint64_t id = coin->id();
    game.t.frames(1);
    for (eng::GameObject* o : game.t.engine.scenes().allObjects()) EXPECT_NE(o->id(), id) << "removed at its counter";
    EXPECT_EQ(game.g().coinCount, counted + 1);
    EXPECT_EQ(game.object("coinTxtGame")["text"], std::to_string(counted + 1));
    EXPECT_TRUE(game.shown("plus1Yellow"));
}

TEST(LiftScene, TheArrivalWinsAndPaysWhatWasCaught) {
    struct Case {
        const char* name;
        bool pickups;
    };
    for (const Case c : {Case{"arrival", true}, Case{"arrival-empty", false}}) {
        SCOPED_TRACE(c.name);
        LiftGame game(c.name);
        game.enter(1, 0);
        // Balances before the run, since the payout is checked as what was added to them.
        const int coins = game.store().getInt("Coin"), crystals = game.store().getInt("Crystall");
        game.snap("start");
        game.begin();
        game.ghost(true);
        // For the run that must end with nothing caught. It is passed to both waits because new
        // blocks bring new pickups while the run goes on; in the other case it returns at once.
        auto clearPickups = [&] {
            if (c.pickups) return;
            for (const char* tag : {pickup::kCoinTag, pickup::kCrystalTag})
                for (eng::GameObject* o : game.t.engine.scenes().findAllWithTag(tag)) game.t.engine.scenes().destroy(*o);
        };
        // Also ends when the run stops for another reason, so such a run fails at the checks below
        // instead of using up the whole wait.
        ASSERT_TRUE(game.waitFor([&] { return game.g().flagEnd || !game.g().flagGameGo; }, 60, clearPickups));
        // Each share is taken from the bar as drawn the frame after a recycle, so a little lags behind.
        EXPECT_NEAR(game.g().fillAmount(), 1, 0.01) << "full when the last random block has passed";
        // Comes down to the marker's local y being within 6 of 0: at y = 0 the expression gives
        // 460.
        EXPECT_NEAR(460 - game.g().point->localPosition().y, 460, 6) << "the marker at the top of its track";
        // The same 2.8 that speedStep gives for level 1 at 5 blocks; no later step may have
        // replaced it.
        EXPECT_FLOAT_EQ(game.g().speed, 2.8f) << "one speed step at level 1";
        game.snap("run");
        EXPECT_FALSE(game.store().getString("Lift") == "close") << "nothing is stored before the arrival";
        ASSERT_TRUE(game.waitFor([&] { return game.store().getString("Lift") == "close"; }, 10, clearPickups));
        // Compared right after the wait ends, while the clock still gives the text that was stored
        // on arrival.
        EXPECT_EQ(game.store().getString("DataLift"), game.t.engine.clock().nowText());
        EXPECT_NEAR(game.g().rama->worldPosition().y, -1.106f, 0.1f) << "the frame stands level with the car";
        EXPECT_GT(game.g().fillAmount(), 0.99f);
        const float carX = game.g().lift->worldPosition().x;
        game.run({{"cmd", "key"}, {"key", "left"}, {"action", "tap"}});
        game.t.frames(8);
        EXPECT_EQ(game.g().lift->worldPosition().x, carX) << "no steering out of the landing";
        // Taken after the landing and before the reward is collected; the panel texts and the
        // payout are both measured against these counts.
        const int caughtCoins = game.g().coinCount, caughtCrystals = game.g().crystallCount;
        game.t.frames(2);
        // With something caught, the winner panel stands in between and its button has to be
        // pressed. With nothing caught it is skipped, and both ways lead to the time panel.
        if (c.pickups) {
            ASSERT_GT(caughtCoins + caughtCrystals, 0);
            ASSERT_TRUE(game.shown("panelWinnerCount"));
            game.snap("winner");
            EXPECT_EQ(game.object("countTxtWinCoin")["text"], std::to_string(caughtCoins));
            EXPECT_EQ(game.object("countTxtWinCryst")["text"], std::to_string(caughtCrystals));
            game.run({{"cmd", "press"}, {"op", "getRewardWinner"}});
        } else {
            EXPECT_EQ(caughtCoins + caughtCrystals, 0);
            EXPECT_FALSE(game.shown("panelWinnerCount"));
        }
        ASSERT_TRUE(game.waitFor([&] { return game.shown("timePanel"); }, 8));
        EXPECT_EQ(game.store().getInt("Coin"), coins + caughtCoins);
        EXPECT_EQ(game.store().getInt("Crystall"), crystals + caughtCrystals);
        // The experience is 7 in both cases, so it does not depend on what was caught.
        EXPECT_EQ(game.store().getInt("Experience"), 7);
        EXPECT_EQ(game.object("txtTime")["text"], "15:00");
        game.snap("locked");
    }
}

}  // namespace
