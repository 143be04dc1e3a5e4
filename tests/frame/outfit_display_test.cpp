// The girl in play scenes: the stored outfit on the right layers, never a pet, nothing unsafe.
#include <gtest/gtest.h>

#include "core/view.h"
#include "frame/doll/doll.h"
#include "frame/outfit_display.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/store.h"
#include "tests/support/test_engine.h"

namespace {

using pirouelle::OutfitLayers;
using pirouelle::view::picture;

// Fixture for a doll in a bare scene. SetUp builds it and keeps two handles: root, the doll's
// parent object, and l, its named layers. Both point into the loaded scene, so they hold good
// while "Plain" stays loaded. A test fills the store with path keys, calls cloth on l and then
// reads the pictures back.
struct PlayOutfit : ::testing::Test {
    testing_support::TestEngine t;
    eng::GameObject* root = nullptr;
    OutfitLayers l;
    void SetUp() override {
        t.engine.scenes().registerScene("Plain", [this](eng::Engine& e) {
            root = &e.scenes().create("Girl");
            l = pirouelle::buildDoll(*root, {.height = 4.0f, .sortingOrder = 20}).layers;
        });
        t.engine.scenes().load("Plain");
        // load leaves the scene change pending. Applying it here runs the builder above, so root
        // and l are set before the test body starts.
        t.engine.scenes().applyPendingLoad();
    }
    void store(std::initializer_list<std::pair<const char*, const char*>> keys) {
        for (auto [k, v] : keys) t.engine.store().setString(k, v);
    }
};

TEST_F(PlayOutfit, StoredOutfitOnItsLayersAndNoPet) {
    store({{"PathGirl", "girl/1"}, {"PathEye", "eye/Sad/2"}, {"PathHairDown", "hair/lopatki/1"}, {"PathHairUp", ""},
           {"PathUp", "blusa/5"}, {"PathDown", "jubka/2"}, {"PathSviter", "kurtka/1"}, {"PathUkras", "ukras/4"},
           {"PathAccess", "access/3"}, {"PathShoes", "shoes/3"}, {"PathSumki", "sumki/2"}, {"PathPet", "pet/2"}});
    pirouelle::cloth(l, t.engine.store());
    // Three rows have no key of their own. The closed eye comes from "eye/Sad/2" as "eye/Sad/2/2",
    // the ear from "ukras/4" as "ukras/ear/4", and the lips take the number of the girl (1), not
    // that of the eye (2).
    const std::pair<eng::GameObject*, const char*> expected[] = {
        {l.girl, "girl/1"},       {l.eye, "eye/Sad/2"},     {l.closeEye, "eye/Sad/2/2"}, {l.lips, "lips/Happy/1"},
        {l.hair_down, "hair/lopatki/1"}, {l.hair_up, ""},   {l.up, "blusa/5"},           {l.down, "jubka/2"},
        {l.sviter, "kurtka/1"},   {l.ukras, "ukras/4"},     {l.ear, "ukras/ear/4"},      {l.access, "access/3"},
        {l.shoes, "shoes/3"},     {l.sumki, "sumki/2"}};
    for (auto [o, sprite] : expected) EXPECT_EQ(picture(o), sprite) << o->name();
    // Walks the children of root rather than the known layers, so a pet drawn on an extra object
    // would be found too.
    for (auto& c : root->children()) EXPECT_NE(picture(c.get()), "pet/2") << c->name();
    EXPECT_LT(l.girl->get<eng::SpriteRenderer>()->sortingOrder, l.up->get<eng::SpriteRenderer>()->sortingOrder);
    EXPECT_LT(l.hair_up->get<eng::SpriteRenderer>()->sortingOrder, l.access->get<eng::SpriteRenderer>()->sortingOrder);
    EXPECT_FLOAT_EQ(l.girl->get<eng::SpriteRenderer>()->size.y, 4.0f);
}

TEST_F(PlayOutfit, UpHairWinsEmptyKeysKeepTheSceneSpriteAndPhotoEyesAreHappy) {
    // Gives the layer a picture beforehand, so that an empty key leaving it alone can be told from
    // one clearing it.
    pirouelle::view::setPicture(l.ukras, "scene/own");
    store({{"PathGirl", "girl/2"}, {"PathEye", "eye/Sad/3"}, {"PathHairDown", "hair/kare/1"},
           {"PathHairUp", "hair/hvost/2"}, {"PathUkras", ""}});
    pirouelle::cloth(l, t.engine.store(), pirouelle::OutfitVariant::Photo);
    EXPECT_EQ(picture(l.hair_up), "hair/hvost/2");
    EXPECT_EQ(picture(l.hair_down), "");
    EXPECT_EQ(picture(l.lips), "lips/Happy/2");
    // The photo variant swaps the mood and keeps the number: "eye/Sad/3" becomes "eye/Happy/3".
    EXPECT_EQ(picture(l.eye), "eye/Happy/3");
    EXPECT_EQ(picture(l.closeEye), "") << "the photo has no closed-eye layer";
    EXPECT_EQ(picture(l.ukras), "scene/own");
    EXPECT_EQ(picture(l.ear), "");
}

TEST_F(PlayOutfit, GarbagePathsShowNothingAndNeverReachOutside) {
    const std::string garbage[] = {"../../etc/passwd", "/abs/path", "girl", "", "eye//3", "a b", "ukras", "..",
                                   "héllo/1", "x/./y", std::string(500, 'a')};
    for (const std::string& g : garbage) {
        // The same string goes into all five keys, overwriting the previous round's.
        for (const char* k : {"PathGirl", "PathEye", "PathHairDown", "PathUp", "PathUkras"})
            t.engine.store().setString(k, g);
        pirouelle::cloth(l, t.engine.store());
        for (auto& c : root->children()) {
            const std::string p = picture(c.get());
            EXPECT_EQ(p.find(".."), std::string::npos) << g << " on " << c->name();
            // rfind with start 0 can match at the first character alone, so a result of 0 means a
            // leading slash.
            EXPECT_NE(p.rfind('/', 0), 0u) << g << " on " << c->name();
        }
        t.frames(1);
    }
}

}  // namespace
