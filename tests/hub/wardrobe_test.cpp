// The wardrobe: type lists, tiles of owned, locked and reachable garments, new marks, the advert offer.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "core/catalogue/catalogue.h"
#include "hub/class_window_product.h"
#include "core/view.h"
#include "hub/main_scene.h"
#include "tests/support/game_fixture.h"
#include "tests/support/hub_fixture.h"

namespace {

using pirouelle::ClassWindowProduct;
using pirouelle::InfoCloth;
using testing_support::Game;
using testing_support::hub;

// Opens the hub's wardrobe in a running game and checks which tiles a type gives and which parts
// of a tile are switched on for owned, locked, new and offered garments. Each test makes its own
// Game, reaches the hub by playing, by a set level or by a scene load, picks a type, then reads
// the tiles in classWP or the catalogue kept in the store under the type's name. The first helper
// asks for visibility through all the parents and the second only for the object's own switch, so
// the two can disagree about one object.
bool shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }
// A tile's parts keep their own state while the list is hidden behind the product window.
bool on(const eng::GameObject* o) { return o && o->activeSelf(); }

// The hub on a later start at that level.
void enterHub(Game& g, int level) {
    testing_support::enterHubWith(g, [&](eng::Store& s) { s.setInt("Level", level); });
}

// The id is a position counted from zero, not the garment's number: blusa 8 is tile 7. A position
// past the end throws from at() instead of reading beyond the list.
ClassWindowProduct& tile(Game& g, int id) { return *hub(g).wardrobe.classWP.at(size_t(id)); }

// Most type buttons lie beyond the row's visible part: the button's operation is called directly.
void choose(Game& g, const std::string& type) {
    // The frames come after the choice, so the checks see the list as it stands two frames later.
    // The advert test calls ChooseTypeCloth itself and does without them.
    hub(g).wardrobe.ChooseTypeCloth(type);
    g.t.frames(2);
}

// A failed parse is recorded against the key but does not stop the test, as EXPECT returns control
// here. The caller then gets whatever fromJson left in c.
InfoCloth stored(Game& g, const std::string& key) {
    InfoCloth c;
    EXPECT_TRUE(pirouelle::fromJson(g.store().getString(key), c)) << key;
    return c;
}

TEST(Wardrobe, OpensOnTheGirlWithBothOwnedAndTicked) {
    Game g("wardrobe-girl", "en");
    g.play();
    g.run({{"cmd", "press"}, {"op", "closePanelStartGame"}});
    auto& h = hub(g);
    EXPECT_EQ(g.object("textNameTypeCloth")["text"], "Skin");
    // An assertion, because with an empty list the loop below would check nothing and pass.
    ASSERT_EQ(h.wardrobe.classWP.size(), 2u);
    for (ClassWindowProduct* t : h.wardrobe.classWP) {
        EXPECT_TRUE(on(t->galka));
        EXPECT_TRUE(on(t->kupleno));
        // This lookup goes by object name and not through t, so it asks the same question on both
        // passes.
        EXPECT_EQ(g.object("kupleno")["text"], "Owned");
        EXPECT_FALSE(on(t->cost));
        EXPECT_FALSE(on(t->closedBtn));
    }
}

TEST(Wardrobe, HairShowsTheStylesAndAStyleItsGarmentsWithTheWayBack) {
    Game g("wardrobe-hair", "en");
    g.play();
    g.run({{"cmd", "press"}, {"op", "closePanelStartGame"}});
    auto& h = hub(g);
    choose(g, "hair");
    // Hair has two steps: the type itself opens a list of styles, and only a style such as kare
    // fills the product tiles.
    EXPECT_TRUE(shown(h.wardrobe.scrollTypeHair));
    EXPECT_FALSE(shown(h.wardrobe.scrollProduct));
    EXPECT_EQ(g.object("textNameTypeCloth")["text"], "Hair");
    choose(g, "kare");
    EXPECT_TRUE(shown(h.wardrobe.scrollProduct));
    EXPECT_TRUE(shown(h.wardrobe.backFromHair));
    EXPECT_EQ(g.object("textNameTypeCloth")["text"], "Hair") << "a style keeps the hair type's title";
    EXPECT_EQ(h.wardrobe.classWP.size(), 5u);
    EXPECT_EQ(g.object("iconka")["sprite"], "PICTURE/hair/kare/1");
    g.run({{"cmd", "press"}, {"op", "pressBackFromHair"}});
    EXPECT_TRUE(shown(h.wardrobe.scrollTypeHair));
    EXPECT_FALSE(shown(h.wardrobe.backFromHair));
    choose(g, "blusa");
    EXPECT_FALSE(shown(h.wardrobe.backFromHair));
    EXPECT_EQ(g.object("textNameTypeCloth")["text"], "Tops");
}

TEST(Wardrobe, AGarmentAboveTheLevelIsLockedWithItsCrystalsAndLevel) {
    // blusa 8 is level 3, 30 coins or 2 crystals.
    struct Case {
        int level;
        bool locked;
        const char* price;
    } cases[] = {{2, true, "2"}, {3, false, "30"}};
    // Level 2 is one short of 3, so the tile is locked and priced at 2 crystals. Level 3 just
    // reaches it, so the lock goes, the price is 30 coins and the new mark appears.
    for (const Case& c : cases) {
        Game g("wardrobe-lock", "en");
        enterHub(g, c.level);
        choose(g, "blusa");
        ClassWindowProduct& t = tile(g, 7);
        EXPECT_EQ(on(t.closedBtn), c.locked) << c.level;
        EXPECT_EQ(on(t.newww), !c.locked) << c.level;
        EXPECT_EQ(pirouelle::view::text(t.cost), c.price) << c.level;
        if (c.locked) {
            EXPECT_EQ(pirouelle::view::text(t.level), "3 lvl");
        }
        EXPECT_EQ(pirouelle::view::picture(t.valuta),
                  c.locked ? "ui/currency/crystal" : "ui/currency/coin");
    }
}

TEST(Wardrobe, ALanguageChangeRewordsTheTypeAndTilesInView) {
    Game g("wardrobe-language", "en");
    enterHub(g, 2);
    choose(g, "blusa");
    // Copied before the language changes, so that the later comparison still has the old words.
    const std::string englishType = pirouelle::view::text(hub(g).wardrobe.textNameTypeCloth);
    ASSERT_EQ(pirouelle::view::text(tile(g, 7).level), "3 lvl");
    g.store().setString("Lang", "fr");
    hub(g).settings.LangSystem();  // what the settings' dropdown does
    g.t.frames(1);
    const auto& fr = hub(g).lng;
    const std::string type = pirouelle::view::text(hub(g).wardrobe.textNameTypeCloth);
    // The title is looked up among the French names instead of being spelled out here, so a
    // reworded translation does not break the test.
    EXPECT_NE(std::find(fr.nameTypeReal.begin(), fr.nameTypeReal.end(), type), fr.nameTypeReal.end()) << type;
    EXPECT_NE(type, englishType);
    EXPECT_EQ(pirouelle::view::text(tile(g, 7).level), "3 " + fr.wordLevel);
    // Were the French word also "lvl", the check above would pass on a tile that was never
    // reworded.
    EXPECT_NE(fr.wordLevel, "lvl");
}

TEST(Wardrobe, PressingANewGarmentClearsItsMarkAndTheTypesMarkGoesWithTheLastOne) {
    struct Case {
        const char* type;
        int level, index, typeIndex;
        bool typeMarkStays;
    } cases[] = {
        {"jince", 1, 0, 4, false},  // the one jince within reach at level 1
        {"pet", 2, 0, 15, false},   // pet 2 is out of reach, so it does not count
        {"blusa", 1, 0, 3, true},   // three more new tops remain
        {"kosa", 2, 1, 1, true},    // a hair style: the hair button's mark, other styles still new
    };
    for (const Case& c : cases) {
        Game g("wardrobe-new", "en");
        enterHub(g, c.level);
        auto& h = hub(g);
        // The mark has to be on before the press, or its absence afterwards would prove nothing.
        ASSERT_TRUE(shown(h.wardrobe.newTypeCloth[size_t(c.typeIndex)])) << c.type;
        choose(g, c.type);
        ASSERT_TRUE(on(tile(g, c.index).newww)) << c.type;
        tile(g, c.index).press();
        EXPECT_FALSE(on(tile(g, c.index).newww)) << c.type;
        // Read back from the store, so the cleared mark must have been saved and not just hidden
        // on the tile.
        EXPECT_FALSE(stored(g, c.type).info[size_t(c.index)].newCloth) << c.type;
        EXPECT_FALSE(stored(g, c.type).info[size_t(c.index)].stateCost) << "only looked at: " << c.type;
        EXPECT_EQ(shown(h.wardrobe.newTypeCloth[size_t(c.typeIndex)]), c.typeMarkStays) << c.type;
    }
}

TEST(Wardrobe, HvostNeverShowsTheNewMark) {
    for (int level = 1; level <= 5; ++level) {
        Game g("wardrobe-hvost", "en");
        enterHub(g, level);
        choose(g, "hair");
        choose(g, "hvost");
        for (ClassWindowProduct* t : hub(g).wardrobe.classWP) EXPECT_FALSE(on(t->newww)) << level << " tile " << t->id;
    }
}

TEST(Wardrobe, AMissingOrBrokenCatalogueIsRebuiltFromTheDefaults) {
    for (const char* bad : {"", "not json", "{\"info\":[]}", "{\"info\":[{\"level\":1}]}"}) {
        Game g("wardrobe-broken", "en");
        g.play();
        // A case with text replaces the stored catalogue, and a case without any takes the key
        // away altogether.
        if (*bad) g.store().setString("jubka", bad);
        else g.store().remove("jubka");
        g.run({{"cmd", "load"}, {"scene", "Main"}});
        g.t.frames(2);
        choose(g, "jubka");
        EXPECT_EQ(hub(g).wardrobe.classWP.size(), 15u) << bad;
        // The rebuilt list must also be written back to the store, not only shown as 15 tiles.
        EXPECT_EQ(stored(g, "jubka"), pirouelle::defaultCatalogue("jubka")) << bad;
    }
}

TEST(Wardrobe, OnlyTopsSkirtsShortsAndShoesAreOfferedForAnAdvert) {
    Game g("wardrobe-offer", "en");
    g.play();
    g.t.seconds(1);  // the shop advert loads
    auto& h = hub(g);
    for (const char* type : {"blusa", "eye", "pet", "shoes", "jince"}) {
        int offered = 0, locked = 0;
        for (int round = 0; round < 40; ++round) {
            h.wardrobe.ChooseTypeCloth(type);
            for (ClassWindowProduct* t : h.wardrobe.classWP) {
                // Counted before the skip below, so a locked tile that carries an offer is part of
                // the total too.
                locked += on(t->closedBtn);
                if (!t->freeFlag) continue;
                ++offered;
                EXPECT_TRUE(on(t->video) && on(t->free) && !on(t->cost));
            }
        }
        bool offers = std::string(type) == "blusa" || std::string(type) == "shoes";
        EXPECT_EQ(offered > 0, offers) << type;
        if (offers) {
            // 1/19 is about 0.053, so shares from about 0.013 to 0.093 pass: out of 400 locked
            // tiles, 6 to 37 offers. The 40 rounds are there to bring enough tiles together for a
            // share to mean something.
            EXPECT_NEAR(double(offered) / locked, 1.0 / 19, 0.04) << type;
        }
    }
}

}  // namespace
