// The parachute game: the course's rules (obstacle kinds, colours, spacing and speed steps, where pickups
// may lie), the course the scene builds at each level, and whole runs in the real scene steered by
// dragging: a landing that pays what was collected, hits, losses with their adverts and continues,
// pause, and the boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "frame/coin_lift.h"
#include "games/parashut/course_fairness.h"
#include "games/parashut/course_rules.h"
#include "games/parashut/girl_move_parashut.h"
#include "games/parashut/parashut.h"
#include "games/parashut/parashut_templates.h"
#include "games/parashut/random_color_block.h"
#include "platform/ads/ad_network.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/time/clock.h"
#include "tests/support/play_game.h"

namespace {

namespace ps = pirouelle::parashut;
using pirouelle::CoinLift;
using pirouelle::GirlMoveParashut;
using pirouelle::Parashut;

// ---- Rules -------------------------------------------------------------------------------------------

TEST(ParashutRules, KindAndColourDrawsFollowTheirChances) {
    std::map<int, int> kinds, colours;
    // Every number the draw can give is tried once, 1 to 100 for kinds and 1 to 120 for colours,
    // so the counts are exact and not a sample. The first choice gets one number more and the last
    // one fewer: 21 + 20 + 20 + 20 + 19 = 100.
    for (int a = 1; a < 101; ++a) ++kinds[ps::obstacleKind(a)];
    for (int a = 1; a < 121; ++a) ++colours[ps::colourNumber(a)];
    EXPECT_EQ(kinds, (std::map<int, int>{{0, 21}, {1, 20}, {2, 20}, {3, 20}, {4, 19}}));
    EXPECT_EQ(colours, (std::map<int, int>{{1, 21}, {2, 20}, {3, 20}, {4, 20}, {5, 20}, {6, 19}}));
    EXPECT_EQ(ps::blockSprite(6), "_BlockParashut/6b");
}

TEST(ParashutRules, SpacingAndSpeedTightenWithTheRowsBuilt) {
    struct Case {
        int level, count;
        float delta, speed;  // 0: unchanged
    };
    // Levels differ in when a step comes and whether both values change together: at level 5,
    // fifteen rows narrow only the spacing and twenty raise only the speed.
    const Case cases[] = {{2, 5, 3.3f, 2.5f}, {2, 4, 0, 0},       {3, 4, 3.3f, 2.5f}, {3, 5, 0, 0},
                          {3, 8, 3.1f, 2.6f}, {4, 5, 3.3f, 2.5f}, {4, 10, 3.1f, 2.6f}, {4, 15, 3.0f, 2.8f},
                          {4, 20, 0, 0},      {5, 5, 3.3f, 2.5f}, {5, 10, 3.1f, 2.6f}, {5, 15, 3.0f, 0},
                          {5, 20, 0, 2.8f},   {5, 25, 0, 0}};
    for (const Case& c : cases) {
        const ps::Step s = ps::courseStep(c.level, c.count);
        // An empty optional reads as 0 here, which is how the table writes "unchanged".
        EXPECT_EQ(s.delta.value_or(0), c.delta) << "level " << c.level << ", " << c.count << " rows";
        EXPECT_EQ(s.speed.value_or(0), c.speed) << "level " << c.level << ", " << c.count << " rows";
    }
    for (int count = 0; count <= 30; ++count) {
        const ps::Step s = ps::courseStep(1, count);
        EXPECT_FALSE(s.delta || s.speed) << "level 1 never changes, " << count << " rows";
    }
}

TEST(ParashutRules, ARowFollowsOnOnlyWhereAFingerReachesItsOpeningsInTime) {
    struct Case {
        int kindBefore, x0Before, kind, x0;
        float spacing, speed;
        bool follows;
    };
    // The same pair of bars can pass or fail by time alone. A spacing of 3.0 at speed 2.8 brings
    // the next row after about 1.07 s, and 3.5 at 2.3 after about 1.52 s.
    const Case cases[] = {
        {3, 0, 4, 0, 3.0f, 2.8f, false},    // from the right wall's gap across to the left one
        {3, 0, 4, 0, 3.5f, 2.3f, true},     // ... which the first level's spacing leaves time for
        {3, 0, 3, 0, 3.0f, 2.8f, true},     // the same gap again
        {1, 0, 2, 0, 3.0f, 2.8f, false},    // out of the middle gap past a two-piece bar
        {1, 0, 0, 150, 3.0f, 2.8f, true},   // a lone bar leaves the middle free
        {0, 0, 4, 0, 3.0f, 2.8f, false},    // right of a lone middle bar, the way is on the left
        {0, -150, 4, 0, 3.0f, 2.8f, true},  // a lone bar far left leaves the right half open too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kindBefore << "," << c.x0Before << " -> " << c.kind << "," << c.x0
                                        << " at " << c.spacing);
        // The earlier row is set at height 0 and the next one a spacing below it, so only their
        // distance and the speed count, not where on the course they lie.
        EXPECT_EQ(ps::followsOn(ps::rowOf(c.kindBefore, c.x0Before, 0), ps::rowOf(c.kind, c.x0, -c.spacing), c.speed),
                  c.follows);
    }
}

TEST(ParashutRules, ACrateMayNotCloseTheOnlyGapOfABarPassingHer) {
    // A middle-gap bar that rises past her while a crate falls onto her.
    const float speed = 2.5f;
    std::vector<ps::Closing> closings;
    std::vector<ps::Entry> entries;
    // The bar starts 2.5 x 1.3 = 3.25 below the height used for her feet, so it gets there 1.3 s
    // later, while the crate is on its way down.
    ps::addRow(ps::rowOf(1, 0, ps::kGirlY - 1.32f - 0.12f - speed * 1.3f), speed, closings, entries);
    // Crates at 0 and 0.5 come down in the gap that the bar leaves and must be refused. One at 1.8
    // falls beside it and leaves the gap open.
    for (float x : {0.0f, 0.5f, 1.8f}) {
        SCOPED_TRACE(x);
        std::vector<ps::Closing> crate;
        // The crate spins, so its reach is taken as half the diagonal of its square: half the side
        // times 1.4143, the root of two.
        ps::addFalling(x, ps::kBoxStartY, 9.81f * ps::kBoxGravityScale, ps::kBoxHit / 2 * 1.4143f, crate);
        EXPECT_EQ(ps::leavesAWay(ps::openColumn({}), entries, closings, crate, ps::lastEnd(closings)), x > 1);
    }
}

TEST(ParashutRules, TheFirstPickupLiesBesideTheObstacleOnASideWithRoom) {
    struct Case {
        int kind, x0, from, to;
    };
    // The end of a span is not part of it. A kind 0 bar keeps pickups 90 away: at -79 the left
    // side ends at -79 - 90 = -169 and holds just the place -170; at -80 it is empty, so the right
    // side is used from -80 + 90 = 10. Kind 2 keeps 150 away: at -19 the left side ends at -169,
    // and at -20 the right side starts at 130.
    const Case cases[] = {{0, 0, -170, -90},  {0, -79, -170, -169}, {0, -80, 10, 170}, {0, -170, -80, 170},
                          {0, 169, -170, 79}, {2, 0, -170, -150},   {2, -19, -170, -169}, {2, -20, 130, 170},
                          {2, 109, -170, -41}, {1, 0, -60, 60}};
    for (const Case& c : cases) {
        auto s = ps::besideSpan(c.kind, c.x0);
        ASSERT_TRUE(s) << "kind " << c.kind;
        EXPECT_EQ(s->from, c.from) << "kind " << c.kind << " at " << c.x0;
        EXPECT_EQ(s->to, c.to) << "kind " << c.kind << " at " << c.x0;
    }
    // Kinds 3 and 4 have no place beside them, which is told by an empty result and not by an
    // empty span.
    EXPECT_FALSE(ps::besideSpan(3, 0));
    EXPECT_FALSE(ps::besideSpan(4, 0));
    // Wherever the course shifts a bar, one side has room.
    for (int kind : {0, 2})
        for (int x0 = ps::shiftSpan(kind)->from; x0 < ps::shiftSpan(kind)->to; ++x0) {
            auto s = ps::besideSpan(kind, x0);
            ASSERT_LT(s->from, s->to) << "kind " << kind << " at " << x0;
            EXPECT_GE(s->from, -170);
            EXPECT_LE(s->to, 170);
        }
}

// ---- The scene -----------------------------------------------------------------------------------------

struct ParashutGame : testing_support::PlayGame<Parashut> {
    explicit ParashutGame(const std::string& name, const char* ads = "fill")
        : PlayGame({"Parashut", "parashut", "startGame",
                    {{"PathUp", "blusa/5"}, {"PathDown", "jubka/2"}, {"PathShoes", "shoes/3"}}},
                   name, ads) {}
    GirlMoveParashut& move() { return *g().move(); }
    eng::Vec3 girl() { return g().girl->worldPosition(); }
    // The speed the panel really moves at. It can differ from the controller's speed field, which
    // may change while the panel keeps its old velocity.
    float panelSpeed() { return g().motionPanel->get<eng::RigidBody2D>()->velocity().y; }
    bool girlCollider() { return g().girl->get<eng::BoxCollider2D>()->enabled(); }
    // Returns only once the course moves, so callers can count time from there. The 3.5 s leave
    // room for the three-second countdown.
    void begin() {
        PlayGame::begin();
        ASSERT_TRUE(waitFor([&] { return panelSpeed() > 0; }, 3.5)) << "the course sets off after 3-2-1";
    }
    // Drags: the pointer goes down where the girl is, so her x follows the pointer's from then on.
    void pointer(const char* action, float x) {
        // Only x is chosen: the height is fixed, as steering is sideways.
        run({{"cmd", "pointer"}, {"action", action}, {"world", {x, -3.5f}}});
    }

    // The row that reaches her next, and whether one is passing her now.
    float feet() { return girl().y - 1.34f; }
    // Picks the highest row among those more than 0.25 below her feet. Anything higher is either
    // passing her, which rowPassing tells, or already above her. The two helpers use the same
    // limit, so no row counts as both.
    eng::GameObject* nextRow() {
        eng::GameObject* best = nullptr;
        for (eng::GameObject* row : g().currentBlocks) {
            const float y = row->worldPosition().y;
            if (y < feet() - 0.25f && (!best || y > best->worldPosition().y)) best = row;
        }
        return best;
    }
    // A row counts as passing from 0.25 below her feet until it is 1.4 above her centre. During
    // that time a move to the side could push her into it.
    bool rowPassing() {
        for (eng::GameObject* row : g().currentBlocks) {
            const float y = row->worldPosition().y;
            if (y >= feet() - 0.25f && y <= girl().y + 1.4f) return true;
        }
        return false;
    }
    // Goes through the whole row and not just its direct children, because the pieces that hurt
    // are found by their tag.
    static std::vector<float> pieceCentres(eng::GameObject& row) {
        std::vector<float> xs;
        eng::forEachObject(row, [&](eng::GameObject& o) {
            if (o.compareTag(ps::kBlockTag)) xs.push_back(o.worldPosition().x);
        });
        return xs;
    }
    // Onto a bar: where two of its pieces meet if they do (she touches both in one step), else a piece.
    static float crashX(eng::GameObject& row) {
        std::vector<float> pieces = pieceCentres(row);
        // Sorting puts neighbouring pieces next to each other, so the loop has to compare each
        // piece only with the one after it.
        std::sort(pieces.begin(), pieces.end());
        for (size_t i = 0; i + 1 < pieces.size(); ++i) {
            const float meet = (pieces[i] + pieces[i + 1]) / 2;
            // Centres about one piece width apart mean that the two pieces touch. A meeting point
            // beyond 2.15 is passed over, since fly() would not steer her that far.
            if (pieces[i + 1] - pieces[i] < ps::kPiece.x + 0.01f && std::fabs(meet) < 2.15f) return meet;
        }
        return pieces.empty() ? 0 : pieces.front();
    }
    // Where she may be when the row passes, furthest from falling boxes.
    float safeX(eng::GameObject& row) {
        const std::vector<float> pieces = pieceCentres(row);
        // If every place is blocked she stays where she is. The start of -1 lies below any score a
        // free place can get, so the first free one is taken.
        float best = girl().x, bestScore = -1;
        for (float x = -2.1f; x <= 2.1f; x += 0.05f) {
            bool free = true;
            // A place is free when it is more than half a piece plus 0.49 from the centre of each
            // piece.
            for (float c : pieces) free &= std::fabs(x - c) > ps::kPiece.x / 2 + 0.31f + 0.18f;
            if (!free) continue;
            // Distance from crates counts only up to 1.6, so places further away than that are
            // equally good and nearness to her decides between them.
            float score = 1.6f;
            // Crates that have already dropped more than 1.6 below her are ignored, as they can no
            // longer fall onto her.
            for (eng::GameObject* b : g().boxes)
                if (b->worldPosition().y > girl().y - 1.6f) score = std::min(score, std::fabs(b->worldPosition().x - x));
            // A whole unit sideways costs just 0.01, too little to outweigh a real difference in
            // distance from a crate.
            score -= std::fabs(x - girl().x) * 0.01f;  // among equals, the nearest
            if (score > bestScore) bestScore = score, best = x;
        }
        return best;
    }
    // Steers frame by frame: into the gaps (or, when `crash`, onto a bar) until `done`.
    bool fly(bool crash, const std::function<bool()>& done, double seconds) {
        // Pressing at her own x makes the offset between finger and girl zero, so the later moves
        // can name the place where she should be.
        pointer("down", girl().x);
        for (int f = 0; f < int(seconds * 60) && !done(); ++f) {
            // She is steered only between rows. Once a row is passing she holds her place, and
            // nothing is sent while a hit or a re-spawn has steering switched off.
            if (!rowPassing() && move().enabled())
                if (eng::GameObject* row = nextRow())
                    pointer("move", std::clamp(crash ? crashX(*row) : safeX(*row), -2.15f, 2.15f));
            t.frames(1);
        }
        pointer("up", girl().x);
        // Asked again after the loop, so a goal reached in the very last frame still counts. The
        // condition must therefore remain true once it has been met.
        return done();
    }
    // An ASSERT in here ends only this helper and not the test, so each caller checks
    // HasFatalFailure() afterwards. It expects at least n hearts to be left.
    void loseHearts(int n) {
        const int until = g().countLive - n;
        ASSERT_TRUE(fly(true, [&] { return g().countLive <= until; }, 30))
            << "steered onto the bars; hearts " << g().countLive << ", rows built " << g().count;
        // An exact match: dropping below the goal would mean that one bar took two hearts.
        ASSERT_EQ(g().countLive, until) << "a bar hurts once, however many of its pieces she touches";
        // Clear of the bars while the hit plays out, so only the hits asked for count.
        fly(false, [] { return false; }, 1.6);
    }
    // Makes the first bar two pieces that meet where she hangs, so she touches both in one step.
    eng::GameObject& barWhereSheHangs() {
        // The front row is the first to reach her. Its own bar and pickups are removed and a kind
        // 2 bar is put in their place, unshifted. Both users call this before begin(), while the
        // course stands still.
        eng::GameObject& row = *g().currentBlocks.front();
        for (auto& c : row.children()) t.engine.scenes().destroy(*c);
        t.engine.scenes().instantiate(g().blocks[2], "block2", &row);
        return row;
    }
};

// Pickups are direct children of their row, known by their CoinLift and so counted alike whether
// coin or crystal.
int pickupsOf(eng::GameObject& row) {
    int n = 0;
    for (auto& c : row.children()) n += c->get<CoinLift>() != nullptr;
    return n;
}

TEST(ParashutScene, SevenRowsWaitAtTheStartAndTheFirstStepComesAmongThemAboveLevelOne) {
    struct Case {
        int level;
        float speed;
        int stepRow;  // the first row built with the narrower spacing below it (0: none)
    };
    // The step rows follow from the rules: level 3 narrows once 4 rows are built, so row 5 is the
    // first with 3.3 below it, while levels 2 and 5 narrow after 5 rows, so row 6 is.
    for (const Case c : {Case{1, 2.3f, 0}, Case{2, 2.5f, 6}, Case{3, 2.5f, 5}, Case{5, 2.5f, 6}}) {
        ParashutGame game("start-" + std::to_string(c.level));
        game.enter(c.level);
        Parashut& g = game.g();
        ASSERT_EQ(g.currentBlocks.size(), 7u);
        EXPECT_EQ(g.count, 7);
        // The speed step comes with the spacing step, so levels above the first already hold 2.5
        // before the run begins.
        EXPECT_FLOAT_EQ(g.speed, c.speed) << "level " << c.level;
        EXPECT_FLOAT_EQ(g.currentBlocks[0]->localPosition().y, -2.5f);
        for (size_t i = 0; i + 1 < g.currentBlocks.size(); ++i) {
            const float spacing = g.currentBlocks[i]->localPosition().y - g.currentBlocks[i + 1]->localPosition().y;
            // Rows are counted from 1 here and the index from 0. At level 3, index 3 is row 4 and
            // still has 3.5 below it; index 4 is row 5 and has 3.3.
            const bool narrow = c.stepRow && int(i) + 1 >= c.stepRow;
            EXPECT_NEAR(spacing, narrow ? 3.3f : 3.5f, 1e-4) << "level " << c.level << ", below row " << i + 1;
        }
        EXPECT_FLOAT_EQ(game.panelSpeed(), 0) << "the course waits for the begin";
        EXPECT_TRUE(game.shown("beginBtn"));
        EXPECT_FALSE(game.object("pauseBtn")["interactable"].get<bool>());
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(game.shown("heart" + std::to_string(i)));
        EXPECT_EQ(game.object("up")["sprite"], "blusa/5");
        EXPECT_EQ(game.object("shoes")["sprite"], "shoes/3");
    }
}

// Builds the whole course of a level at once (no row is removed before the run), then checks it row by row.
TEST(ParashutScene, TheCourseOfEveryLevelEndsInTheGroundAfterItsRows) {
    // Row numbers, counted from 1, that must carry no pickups at each level.
    const std::map<int, std::vector<int>> never{{1, {13, 14, 15}}, {2, {16, 17}}, {3, {20}}, {4, {23}}, {5, {28}}};
    for (auto& [level, bare] : never) {
        ParashutGame game("course-" + std::to_string(level));
        game.enter(level);
        Parashut& g = game.g();
        const int n = ps::kNumStage[size_t(level - 1)];
        while (g.count <= n) g.generateBlock();
        game.t.frames(1);
        ASSERT_EQ(int(g.currentBlocks.size()), n);
        ASSERT_NE(g.groundGO, nullptr);
        const float lastRow = g.currentBlocks.back()->localPosition().y;
        // At level 1 the spacing stays 3.5, so the ground lies 3.5 + 5 = 8.5 below the last row.
        EXPECT_NEAR(g.groundGO->localPosition().y, lastRow - g.delta - 5, 1e-3) << "5 below the next row's place";
        // The two values must add up to the height where the ground stops: ground built at -60
        // would need a distance of 57.75.
        EXPECT_NEAR(g.distance + g.groundGO->localPosition().y, -2.25f, 1e-3) << "the descent stops at -2.25";
        // The ground takes one count as well, which is why the building loop runs until the count
        // is past n.
        EXPECT_EQ(g.count, n + 1);

        int withPickups = 0;
        for (int i = 0; i < n; ++i) {
            eng::GameObject& row = *g.currentBlocks[size_t(i)];
            const int pickups = pickupsOf(row);
            withPickups += pickups > 0;
            if (std::find(bare.begin(), bare.end(), i + 1) != bare.end()) {
                EXPECT_EQ(pickups, 0) << "level " << level << ", row " << i + 1;
            }
        }
        EXPECT_GT(withPickups, n / 3) << "five rows in seven carry pickups";
        if (level == 5) {
            EXPECT_FLOAT_EQ(g.speed, 2.8f);
        }
    }
}

// Many rows of one scene: every obstacle is where its kind puts it, coloured, and its pickups lie in
// their places, clear of it.
TEST(ParashutScene, ObstaclesAndPickupsLieWhereTheirKindAllows) {
    ParashutGame game("rows");
    game.enter(1);
    Parashut& g = game.g();
    for (int i = 0; i < 300; ++i) {
        // Level 1 has no steps and the count never gets near the course's length, so all these
        // rows are built under the same rules.
        g.count = 0;  // keeps building rows, never the ground
        g.generateBlock();
    }
    std::map<int, int> kinds, colours;
    int crystals = 0, pickups = 0;
    // The last row is left out because its spacing is measured to the row after it.
    for (size_t i = 0; i + 1 < g.currentBlocks.size(); ++i) {
        eng::GameObject& row = *g.currentBlocks[i];
        const float spacing = row.localPosition().y - g.currentBlocks[i + 1]->localPosition().y;
        eng::GameObject* block = nullptr;
        for (auto& c : row.children())
            if (c->get<pirouelle::RandomColorBlock>()) block = c.get();
        ASSERT_NE(block, nullptr);
        // The template's name ends in its kind, so "block2" is kind 2. Renaming the blocks would
        // break this reading.
        const int kind = block->name().back() - '0';
        ++kinds[kind];
        const auto* colour = block->get<pirouelle::RandomColorBlock>();
        ++colours[colour->colour];
        const float x0 = block->localPosition().x;
        if (kind == 0) EXPECT_TRUE(x0 >= -1.7f && x0 < 1.7f) << x0;
        else if (kind == 2) EXPECT_TRUE(x0 >= -1.1f && x0 < 1.1f) << x0;
        else EXPECT_EQ(x0, 0) << "kind " << kind << " keeps its place";
        for (auto& c : row.children()) {
            if (!c->get<CoinLift>()) continue;
            ++pickups;
            crystals += c->compareTag(pirouelle::pickup::kCrystalTag);
            const eng::Vec3 p = c->localPosition();
            // The scene uses world units and the rules whole hundredths of them, so -1.7 becomes
            // -170. Rounding first keeps a small float error from moving a pickup out of its span.
            const int x = int(std::lround(p.x * 100));
            auto within = [x](ps::Span s) { return s.from <= x && x < s.to; };
            EXPECT_FLOAT_EQ(c->transform.localScale.x, ps::kPickupScale);
            EXPECT_EQ(p.z, -2);
            // A pickup lies at one of three heights: level with the bar, or one or two thirds of
            // the way to the next row. With a spacing of 3.5 those are 0, about -1.17 and about
            // -2.33.
            if (p.y == 0) {
                ASSERT_TRUE(kind <= 2) << "kinds 3 and 4 have nothing beside them";
                if (kind == 1) EXPECT_TRUE(within({-60, 60})) << x;
                else EXPECT_GE(std::fabs(p.x - x0), kind == 0 ? 0.895f : 1.495f) << "kind " << kind;
                EXPECT_TRUE(within({-170, 170})) << x;
            } else if (std::fabs(p.y + spacing / 3) < 1e-4) {
                EXPECT_TRUE(within(kind <= 2 ? ps::Span{-125, 125} : ps::Span{-170, 170})) << "kind " << kind << ", " << x;
            } else {
                EXPECT_NEAR(p.y, -2 * spacing / 3, 1e-4);
                EXPECT_TRUE(within(ps::kTwoThirdsSpan)) << x;
            }
        }
    }
    // Over 300 rows give about 60 of each kind and 50 of each colour, so these limits leave room
    // for chance and still catch a kind or colour that hardly comes.
    for (int k = 0; k < 5; ++k) EXPECT_GT(kinds[k], 35) << "kind " << k;
    for (int n = 1; n <= 6; ++n) EXPECT_GT(colours[n], 25) << "colour " << n;
    EXPECT_LT(crystals * 12, pickups) << "about one pickup in 34 is a crystal";
}

TEST(ParashutScene, ADragMovesHerByAsMuchAsThePointerWithinTheColumn) {
    ParashutGame game("steer");
    game.enter();
    game.begin();
    game.move().flagRespawn = true;  // no hits while she is moved about
    game.run({{"cmd", "pointer"}, {"action", "down"}, {"screen", {900, 1700}}});  // anywhere on the screen
    game.t.frames(1);
    // The tap is not where she hangs, so the moves below are given relative to it: a pointer 1.5
    // left of the tap must put her at -1.5.
    const float tapX = game.t.engine.input().pointerWorld().x;
    game.run({{"cmd", "pointer"}, {"action", "move"}, {"world", {tapX - 1.5f, -3}}});
    game.t.frames(1);
    EXPECT_NEAR(game.girl().x, -1.5f, 1e-4);
    EXPECT_NEAR(game.girl().y, Parashut::kRespawnY, 0.02f);
    game.run({{"cmd", "pointer"}, {"action", "move"}, {"world", {tapX - 2.1f, -3}}});
    game.t.frames(1);
    EXPECT_NEAR(game.girl().x, -2.1f, 1e-4);
    // A drag past the edge is dropped and not cut down to the limit: she stays at -2.1, the last
    // place accepted.
    for (float beyond : {-2.2f, -2.6f}) {
        game.run({{"cmd", "pointer"}, {"action", "move"}, {"world", {tapX + beyond, -3}}});
        game.t.frames(1);
        EXPECT_NEAR(game.girl().x, -2.1f, 1e-4) << "a drag to " << beyond << " leaves her at her last place";
    }
    game.run({{"cmd", "pointer"}, {"action", "up"}, {"world", {tapX, -3}}});
    game.t.frames(1);
    game.run({{"cmd", "pointer"}, {"action", "move"}, {"world", {tapX + 2, -3}}});
    game.t.frames(1);
    EXPECT_NEAR(game.girl().x, -2.1f, 1e-4) << "without a press she stays";
}

TEST(ParashutScene, ALevelOneRunLandsAndPaysWhatWasCollected) {
    ParashutGame game("win");
    game.enter(1, 0);
    const int coins = game.stored("Coin"), crystals = game.stored("Crystall");
    game.snap("start");
    game.begin();
    game.t.seconds(3);
    game.snap("run");
    // flagD turns false when the ground arrives, so this steers through the gaps for the whole
    // descent.
    const bool landed = game.fly(false, [&] { return !game.move().flagD; }, 60);
    ASSERT_TRUE(landed) << "rows built " << game.g().count << ", hearts " << game.g().countLive;
    Parashut& g = game.g();
    EXPECT_GT(g.countLive, 0);
    EXPECT_FALSE(g.flagGame);
    EXPECT_FLOAT_EQ(game.panelSpeed(), 0);
    // At 2.3 units a second a physics step of 1/50 s moves the course 0.046, so 0.06 lets the stop
    // come one step late.
    EXPECT_NEAR(g.groundGO->worldPosition().y, -2.25f, 0.06f);
    EXPECT_FALSE(game.move().enabled());
    EXPECT_FALSE(game.object("pauseBtn")["interactable"].get<bool>());
    EXPECT_TRUE(g.boxes.empty());
    // The game is closed for its waiting time at the landing itself, before the player presses
    // anything.
    EXPECT_EQ(game.store().getString("Parashut"), "close");
    EXPECT_EQ(game.store().getString("DataParashut"), game.t.engine.clock().nowText());
    const int got = g.coinCount, gotCrystals = g.crystallCount;
    ASSERT_GT(got, 0) << "coins lie along the way";
    EXPECT_EQ(game.object("coinTxtGame")["text"], std::to_string(got));

    ASSERT_TRUE(game.waitFor([&] { return game.shown("panelWinnerCount"); }, 1));
    game.t.seconds(1);
    game.snap("landed");
    EXPECT_EQ(game.object("countTxtWinCoin")["text"], std::to_string(got));
    EXPECT_EQ(game.object("countTxtWinCryst")["text"], std::to_string(gotCrystals));
    // The store already has the reward while the counter on the screen still shows the old sum.
    // The button only plays the counting, so leaving before it loses nothing.
    EXPECT_EQ(game.stored("Coin"), coins + got) << "stored with the landing";
    EXPECT_EQ(game.stored("Crystall"), crystals + gotCrystals);
    EXPECT_EQ(game.stored("Experience"), 7);
    EXPECT_EQ(game.text("txtCoin"), std::to_string(coins)) << "the counter counts it in at the button";
    game.run({{"cmd", "press"}, {"op", "getRewardWinner"}});
    ASSERT_TRUE(game.waitFor([&] { return game.shown("timePanel"); }, 6));
    EXPECT_EQ(game.text("txtCoin"), std::to_string(coins + got));
    EXPECT_EQ(game.text("txtCrystall"), std::to_string(crystals + gotCrystals));
    EXPECT_EQ(game.text("txtExp"), "7/50");
    EXPECT_EQ(game.object("txtTime")["text"], "15:00");
    EXPECT_FALSE(game.shown("beginBtn"));
    game.snap("locked");
}

TEST(ParashutScene, ALandingWithNothingCollectedPaysOnlyExperience) {
    ParashutGame game("empty-handed");
    game.enter(2, 0);
    Parashut& g = game.g();
    // No pickups on this course: the ones lying are taken away and no new ones come.
    for (eng::GameObject* row : g.currentBlocks)
        for (auto& c : row->children())
            if (c->get<CoinLift>()) game.t.engine.scenes().destroy(*c);
    // From now on these templates add nothing to a new object, so the rows built during the run
    // get no pickups. The loop above dealt with the rows that were already there.
    g.coinGO = g.crystallGO = [](eng::GameObject&) {};
    const int coins = game.stored("Coin");
    game.begin();
    // She is not steered in this run, so the hits have to be off or the bars would end it before
    // the ground.
    game.move().flagRespawn = true;
    ASSERT_TRUE(game.waitFor([&] { return !game.move().flagD; }, 60));
    game.t.frames(1);
    // With nothing to pay there is no winner panel to press, and the lock follows by itself.
    EXPECT_FALSE(game.shown("panelWinnerCount"));
    ASSERT_TRUE(game.waitFor([&] { return game.shown("timePanel"); }, 3));
    EXPECT_EQ(game.stored("Experience"), 10);
    EXPECT_EQ(game.stored("Coin"), coins);
}

TEST(ParashutScene, ANewSpeedOfTheCourseWaitsForTheNextTimeThePanelIsSetGoing) {
    ParashutGame game("speed");
    game.enter(4);
    game.begin();
    game.move().flagRespawn = true;  // never hit
    EXPECT_FLOAT_EQ(game.panelSpeed(), 2.5f);
    // Level 4 steps to 2.8 when 15 rows are built, so by 16 the new speed has been set.
    ASSERT_TRUE(game.waitFor([&] { return game.g().count >= 16; }, 40));
    EXPECT_FLOAT_EQ(game.g().speed, 2.8f);
    EXPECT_FLOAT_EQ(game.panelSpeed(), 2.5f) << "the start's speed all along";
    // Pausing stops the panel, and continuing sets it going with the speed field as it is then,
    // which is how 2.8 reaches it.
    game.run({{"cmd", "press"}, {"op", "pause"}});
    EXPECT_FLOAT_EQ(game.panelSpeed(), 0);
    game.run({{"cmd", "press"}, {"op", "cont"}});
    game.t.frames(1);
    EXPECT_FLOAT_EQ(game.panelSpeed(), 2.8f);
}

TEST(ParashutScene, ABarHurtsOnceAndTheDescentGoesOnAfterTheBounce) {
    ParashutGame game("bounce");
    game.enter();
    eng::GameObject& row = game.barWhereSheHangs();
    game.begin();
    const float height = game.girl().y;
    ASSERT_TRUE(game.waitFor([&] { return game.g().countLive < 3; }, 3));
    EXPECT_EQ(game.g().countLive, 2);
    EXPECT_FALSE(game.shown("heart2"));
    EXPECT_TRUE(game.shown("heart1"));
    EXPECT_TRUE(game.shown("redPanel"));
    EXPECT_FLOAT_EQ(game.panelSpeed(), 0);
    // The course stands still only while she bounces. After 0.35 s it moves again and she is back
    // at her height.
    game.t.seconds(0.35);
    EXPECT_FLOAT_EQ(game.panelSpeed(), 2.3f);
    EXPECT_NEAR(game.girl().y, height, 0.1f) << "the bounce comes back to her height";
    game.t.seconds(0.3);
    EXPECT_FALSE(game.shown("redPanel"));
    // The bar goes on upwards through her, so it is followed until it is 1.6 above her centre
    // before the hearts are counted again.
    ASSERT_TRUE(game.waitFor([&] { return row.worldPosition().y > game.girl().y + 1.6f; }, 2));
    EXPECT_EQ(game.g().countLive, 2) << "the bar she hit has risen through her and hurt once";
}

TEST(ParashutScene, APauseDuringTheBounceKeepsTheCourseStill) {
    ParashutGame game("bounce-pause");
    game.enter();
    game.barWhereSheHangs();
    game.begin();
    ASSERT_TRUE(game.waitFor([&] { return game.g().countLive < 3; }, 3));
    game.run({{"cmd", "press"}, {"op", "pause"}});
    // Longer than the 0.35 s after which the bounce would set the course going again, so the end
    // of the bounce falls inside the pause.
    game.t.seconds(0.5);
    EXPECT_FLOAT_EQ(game.panelSpeed(), 0) << "the bounce ends under the pause panel";
    game.run({{"cmd", "press"}, {"op", "cont"}});
    game.t.frames(1);
    EXPECT_FLOAT_EQ(game.panelSpeed(), 2.3f);
}

TEST(ParashutScene, WithoutAdvertsTheLastHeartEndsTheRunAtTheRestartPlate) {
    ParashutGame game("lose", "none");
    game.enter();
    // Crates are still made from this template but are empty objects with nothing to hit her.
    game.g().box = [](eng::GameObject&) {};  // only bars hurt her here
    game.begin();
    game.loseHearts(3);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    Parashut& g = game.g();
    EXPECT_EQ(g.countLive, 0);
    EXPECT_FLOAT_EQ(game.panelSpeed(), 0);
    EXPECT_FALSE(game.girlCollider());
    EXPECT_FALSE(game.move().enabled());
    EXPECT_FALSE(game.object("pauseBtn")["interactable"].get<bool>()) << "a lost run cannot be paused";
    EXPECT_FLOAT_EQ(g.parash->transform.localScale.x, 2.5f) << "the canopy collapses";
    EXPECT_LT(game.girl().y, -4) << "she falls away";
    EXPECT_TRUE(game.shown("panelLose"));
    EXPECT_TRUE(game.shown("panelZanovo"));
    EXPECT_FALSE(game.shown("WindowContinue"));
    // A loss leaves the game open and writes no time stamp, so no waiting time starts.
    EXPECT_EQ(game.store().getString("Parashut"), "open") << "nothing of a lost run is stored";
    EXPECT_FALSE(game.store().has("DataParashut"));
    game.snap("lose");
    game.run({{"cmd", "press"}, {"op", "zanovo"}});
    game.t.frames(2);
    EXPECT_TRUE(game.shown("beginBtn")) << "restart loads the scene again";
    // The scene has been loaded again, so the controller is fetched anew through game.g(); the
    // reference g above belongs to the run that ended.
    EXPECT_EQ(game.g().countLive, 3);
    EXPECT_EQ(game.g().count, 7);
}

// The visit's losses with adverts: an interstitial at the first and third, the continue with its
// re-spawn, the boxes that stay away after it until a pause.
TEST(ParashutScene, LossesContinuesAndTheReSpawn) {
    ParashutGame game("continue");
    game.enter();
    // The length is changed in this scene's controller after entering and before the run, while
    // just seven rows are built.
    game.g().numStage[0] = 45;  // a course long enough for three losses
    game.begin();
    game.loseHearts(3);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_TRUE(game.t.engine.ads().showing()) << "the first loss shows an interstitial";
    EXPECT_FALSE(game.shown("panelLose"));
    game.t.engine.ads().closeCurrent();
    game.t.frames(2);
    ASSERT_TRUE(game.shown("WindowContinue"));

    game.run({{"cmd", "press"}, {"op", "showReward"}});
    ASSERT_TRUE(game.waitFor([&] { return !game.t.engine.ads().showing(); }, 8));
    game.t.frames(2);
    Parashut& g = game.g();
    EXPECT_FALSE(game.shown("panelLose"));
    // A continue gives two hearts and not three, which is why the later losses in this test ask
    // for two.
    EXPECT_EQ(g.countLive, 2);
    EXPECT_TRUE(game.shown("heart0") && game.shown("heart1") && !game.shown("heart2"));
    EXPECT_NEAR(game.girl().x, 0, 0.05f);
    EXPECT_NEAR(game.girl().y, Parashut::kRespawnY, 0.05f);
    EXPECT_FLOAT_EQ(g.parash->transform.localScale.x, Parashut::kParachuteScale);
    EXPECT_FLOAT_EQ(game.panelSpeed(), 2.3f);
    EXPECT_TRUE(game.move().flagRespawn);
    EXPECT_EQ(game.object("otchet")["text"], "3");
    game.snap("respawn");

    // Blinking: the bars do not hurt, the coins still count. A coin rises into her before she can steer.
    const int coins = g.coinCount;
    // As a child of the panel the coin rises with the course. It starts 1.8 below her, and at 2.3
    // units a second covers that in about 0.78 s.
    eng::GameObject& coin = game.t.engine.scenes().instantiate(g.coinGO, "coin", g.motionPanel);
    coin.setWorldPosition(eng::Vec3{game.girl().x, game.girl().y - 1.8f, -2});
    // 0.6 s and then 0.2 s more stand on either side of the 0.7 s after which steering returns.
    game.t.seconds(0.6);
    EXPECT_FALSE(game.move().enabled()) << "steering returns 0.7 s after the continue";
    game.t.seconds(0.2);
    EXPECT_TRUE(game.move().enabled());
    // Steers onto the bars on purpose, so that the unchanged two hearts prove that they do not
    // hurt while she blinks.
    ASSERT_TRUE(game.fly(true, [&] { return game.move().flagRespawn == false; }, 3));
    EXPECT_EQ(g.countLive, 2) << "nothing hurts until Go!";
    EXPECT_EQ(game.object("otchet")["text"], "Go!");
    EXPECT_TRUE(game.object("pauseBtn")["interactable"].get<bool>());
    EXPECT_GT(g.coinCount, coins) << "a coin caught while blinking counts";

    // No boxes after a continue, until a pause and its continue.
    game.move().flagRespawn = true;
    // Longer than the 7.6 s within which a crate must come further down, so an empty list here
    // means that none are being sent.
    game.t.seconds(8);
    EXPECT_TRUE(g.boxes.empty());
    game.run({{"cmd", "press"}, {"op", "pause"}});
    game.run({{"cmd", "press"}, {"op", "cont"}});
    ASSERT_TRUE(game.waitFor([&] { return !g.boxes.empty(); }, 7.6));
    game.t.seconds(0.5);
    game.run({{"cmd", "press"}, {"op", "pause"}});
    EXPECT_TRUE(g.boxes.empty()) << "a pause removes every box";
    // The list is emptied at once. The frames give the removed crates time to leave the scene as
    // well, before it is searched by tag.
    game.t.frames(2);
    EXPECT_EQ(game.t.engine.scenes().findWithTag(ps::kBoxTag), nullptr);
    game.run({{"cmd", "press"}, {"op", "cont"}});
    // Set by hand above to protect her during the waits, so it has to be cleared by hand too, or
    // loseHearts could not lose one.
    game.move().flagRespawn = false;

    // The second loss goes straight to the lose panel; the third shows an interstitial again.
    game.loseHearts(2);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_FALSE(game.t.engine.ads().showing());
    EXPECT_TRUE(game.shown("panelLose"));
    game.run({{"cmd", "press"}, {"op", "showReward"}});
    ASSERT_TRUE(game.waitFor([&] { return !game.t.engine.ads().showing(); }, 8));
    game.t.frames(2);
    ASSERT_EQ(g.countLive, 2);
    // Waits out the blinking in the gaps, since hearts can be lost again only after it.
    ASSERT_TRUE(game.fly(false, [&] { return !game.move().flagRespawn; }, 4));
    game.loseHearts(2);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_TRUE(game.t.engine.ads().showing()) << "the third loss shows an interstitial";
}

TEST(ParashutScene, ABoxThatTakesTheLastHeartStopsTheCourseAtOnce) {
    ParashutGame game("box", "none");
    game.enter();
    game.begin();
    game.loseHearts(2);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    Parashut& g = game.g();
    ASSERT_EQ(g.countLive, 1);
    // Onto her head at once, before a bar can come.
    eng::GameObject& box = game.t.engine.scenes().instantiate(g.box, "box");
    box.setWorldPosition(eng::Vec3{game.girl().x, game.girl().y + 1.3f, -2});
    g.boxes.push_back(&box);
    // The hit has to come within 0.2 s, and the checks after it run in that same frame, before any
    // later step could stop the course.
    ASSERT_TRUE(game.waitFor([&] { return g.countLive == 0; }, 0.2));
    EXPECT_FLOAT_EQ(game.panelSpeed(), 0) << "in the frame of the hit";
    EXPECT_FALSE(game.girlCollider());
    // Compares addresses only and does not look into the box, which may be gone by now.
    EXPECT_TRUE(std::find(g.boxes.begin(), g.boxes.end(), &box) == g.boxes.end()) << "the box bursts";
    EXPECT_NE(game.t.engine.scenes().find("explosion"), nullptr);
    game.t.seconds(1.3);
    // A crate leaves the canopy at 1.5, where the loss to a bar above leaves it at 2.5.
    EXPECT_FLOAT_EQ(g.parash->transform.localScale.x, 1.5f);
    EXPECT_TRUE(game.shown("panelZanovo"));
    EXPECT_EQ(game.t.engine.scenes().find("explosion"), nullptr);
}

}  // namespace
