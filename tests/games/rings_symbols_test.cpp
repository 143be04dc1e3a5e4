// Shapes on the ring colours: with the switch on, every one of the nine colours carries its own shape
// on its segment and on the ball, turning with the ring; anything but a stored "on" shows none.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "games/rings/ball_rotate.h"
#include "games/rings/ring_rules.h"
#include "games/rings/ring_script.h"
#include "games/rings/ring_symbols.h"
#include "games/rings/rings.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/play_game.h"

namespace {

namespace rings = pirouelle::rings;
using pirouelle::Rings;

struct SymbolsGame : testing_support::PlayGame<Rings> {
    explicit SymbolsGame(const std::string& name)
        : PlayGame({"Rings", "rings", "startGame", {{"PathUp", "blusa/5"}, {"PathDown", "jubka/2"}, {"PathShoes", "shoes/3"}}},
                   name, "fill") {}

    // A run begun with the stored switch at `value`; with `lastRing`, the ring that comes is the last
    // of the run, the one with all nine colours.
    void beginWith(const std::string& value, bool lastRing = false) {
        store().setString("Symbols", value);
        enter();
        if (lastRing) g().countKey = g().keysNeeded() - 1;
        begin();
        ASSERT_TRUE(waitFor([&] { return g().ball() && g().ring(); }, 3));
    }
};

eng::GameObject* symbolOf(eng::GameObject* holder) { return holder->child("symbol"); }
std::string spriteOf(eng::GameObject* o) { return o->get<eng::SpriteRenderer>()->sprite; }

int colourNamed(const std::string& name) {
    return int(std::find(rings::nameColor.begin(), rings::nameColor.end(), name) - rings::nameColor.begin());
}

TEST(RingsSymbols, EveryColourCarriesItsOwnShapeOnItsSegmentAndOnTheBall) {
    SymbolsGame game("all-colours");
    game.beginWith("on", true);
    Rings& g = game.g();
    ASSERT_EQ(g.ring()->list.size(), size_t(rings::kColours));
    std::set<std::string> shapes;
    for (eng::GameObject* segment : g.ring()->list) {
        const int colour = colourNamed(segment->tag());
        ASSERT_LT(colour, rings::kColours);
        eng::GameObject* symbol = symbolOf(segment);
        ASSERT_TRUE(symbol && symbol->activeInHierarchy()) << segment->tag();
        EXPECT_EQ(spriteOf(symbol), rings::symbolSprite(colour)) << segment->tag();
        const auto file = std::filesystem::path(PIROUELLE_TEST_ASSETS) / "Resources" / (spriteOf(symbol) + ".svg");
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        shapes.insert(spriteOf(symbol));
    }
    EXPECT_EQ(shapes.size(), size_t(rings::kColours)) << "nine colours, nine different shapes";
    game.snap("symbols");

    eng::GameObject* onBall = symbolOf(g.ballGo);
    ASSERT_TRUE(onBall && onBall->activeInHierarchy());
    EXPECT_EQ(spriteOf(onBall), rings::symbolSprite(colourNamed(g.currentColor)));

    // The shapes turn with their segments; the ball's stays upright while its picture spins.
    eng::GameObject* segment = g.ring()->list[0];
    const float offset = symbolOf(segment)->worldRotation() - segment->worldRotation();
    game.t.frames(20);
    EXPECT_NEAR(symbolOf(segment)->worldRotation() - segment->worldRotation(), offset, 1e-3f);
    EXPECT_NE(g.ballGo->child("picture")->worldRotation(), 0.0f);
    EXPECT_EQ(onBall->worldRotation(), 0.0f);
}

TEST(RingsSymbols, EveryNewBallCarriesTheShapeOfItsColour) {
    SymbolsGame game("balls");
    game.beginWith("on");
    Rings& g = game.g();
    for (int ball = 0; ball < 6; ++ball) {
        ASSERT_TRUE(game.waitFor([&] { return g.ball() && g.ball()->flagpress; }, 3));
        EXPECT_EQ(spriteOf(symbolOf(g.ballGo)), rings::symbolSprite(colourNamed(g.currentColor))) << g.currentColor;
        // As a ball lost through the top: it goes and another comes, possibly in another colour.
        eng::GameObject* old = g.ballGo;
        g.instB();
        game.t.engine.scenes().destroy(*old);
        game.t.frames(2);
    }
}

TEST(RingsSymbols, OnlyAStoredOnShowsShapes) {
    struct Case {
        const char* stored;
        bool shown;
    };
    SymbolsGame game("values");
    for (Case c : {Case{"on", true}, Case{"off", false}, Case{"", false}, Case{"ON", false}, Case{"on ", false},
                   Case{"../../symbol/star", false}, Case{"1", false}}) {
        game.beginWith(c.stored);
        for (eng::GameObject* segment : game.g().ring()->list)
            EXPECT_EQ(symbolOf(segment)->activeInHierarchy(), c.shown) << '"' << c.stored << '"';
        EXPECT_EQ(symbolOf(game.g().ballGo)->activeInHierarchy(), c.shown) << '"' << c.stored << '"';
    }
}

}  // namespace
