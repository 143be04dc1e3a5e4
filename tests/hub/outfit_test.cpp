// Dressing the girl in the hub, restoring her outfit on the next start, and taking garments off by touch.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "hub/main_scene.h"
#include "core/state/outfit_path.h"
#include "platform/anim/particle_system.h"
#include "platform/input/input.h"
#include "tests/support/game_fixture.h"
#include "tests/support/hub_fixture.h"

namespace {

using testing_support::Game;
using testing_support::hub;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Objects whose sprites make up her picture. The restore test compares them before and after a
// reload. The eyes and tails of the pets are switched on and off instead, so they are tested by
// their active flag.
const char* const kLayers[] = {"GIRL", "eye", "closeEye", "lips", "hair_down", "hair_up", "up", "down", "sviter",
                               "shoes", "sumki", "ukras", "ear", "access", "pet"};
const char* const kEffects[] = {"effectDressUp", "effectShortJubka", "effectObuv", "effectPlatya",
                                "effectHair",    "effectJince",      "effectPet"};

// A layer whose sprite is not a string in the answer counts as bare and gives an empty string, so
// the tables can compare bare and dressed layers alike.
std::string sprite(Game& g, const std::string& layer) {
    auto s = g.object(layer)["sprite"];
    return s.is_string() ? s.get<std::string>() : std::string();
}
bool active(Game& g, const std::string& name) { return g.object(name)["active"].get<bool>(); }

// The name must belong to an object in the loaded scene that carries a particle system: the first
// match is taken and dereferenced without a check.
bool effectPlaying(Game& g, const std::string& name) {
    eng::GameObject* o = g.t.engine.scenes().findAllByName(name, true).front();
    return o->get<eng::ParticleSystem>()->isAlive();
}

// Clips started on the effects source since the last call.
std::vector<std::string> effectSounds(Game& g) {
    std::vector<std::string> clips;
    // The answer needs a name of its own. Looping straight over the "playing" part of the returned
    // value would, before C++23, leave the loop with a reference into a temporary already
    // destroyed.
    const auto answer = g.run({{"cmd", "audio"}});
    for (auto& p : answer["playing"])
        if (p["source"].get<std::string>().find("effectsAudio") != std::string::npos) clips.push_back(p["clip"]);
    return clips;
}

// The hub on a later start, with the first outfit plus these stored values.
void enterHubStoring(Game& g, const Pairs& stored = {}) {
    // These pairs go on top of the first outfit, so a case names just what differs from it. To
    // start with up hair, for example, it also has to clear PathHairDown.
    testing_support::enterHubWith(g, [&](eng::Store& s) {
        for (auto& [key, value] : stored) s.setString(key, value);
    });
    effectSounds(g);
}

// Store and picture are compared separately because they may differ for a while: a dress is stored
// at once but drawn half a second later.
void expectOutfit(Game& g, const Pairs& keys, const Pairs& sprites, const std::string& what) {
    for (auto& [key, value] : keys) EXPECT_EQ(g.store().getString(key), value) << what << ": " << key;
    for (auto& [layer, value] : sprites) EXPECT_EQ(sprite(g, layer), value) << what << ": layer " << layer;
}

// One call of dressup. num counts from 0 while the stored paths count from 1, so {"blusa", 4} ends
// up as blusa/5.
struct Dress {
    const char* type;
    int num;
};

TEST(HubOutfit, FirstStartDressesTheFirstOutfitOnly) {
    Game g("outfit-first", "en");
    g.play();
    expectOutfit(g,
                 {{"PathGirl", "girl/1"}, {"PathEye", "eye/Happy/1"}, {"PathHairDown", "hair/lopatki/1"},
                  {"PathHairUp", ""}, {"PathUp", ""}, {"PathDown", ""}, {"PathSviter", ""}, {"PathUkras", ""},
                  {"PathAccess", ""}, {"PathShoes", ""}, {"PathSumki", ""}, {"PathPet", ""}},
                 {{"GIRL", "girl/1"}, {"eye", "eye/Happy/1"}, {"closeEye", "eye/Happy/1/1"}, {"lips", "lips/Happy/1"},
                  {"hair_down", "hair/lopatki/1"}, {"hair_up", ""}, {"up", ""}, {"down", ""}, {"sviter", ""},
                  {"shoes", ""}, {"sumki", ""}, {"ukras", ""}, {"ear", ""}, {"access", ""}, {"pet", ""}},
                 "first start");
    for (const char* fx : kEffects) EXPECT_FALSE(effectPlaying(g, fx)) << fx;
}

TEST(HubOutfit, DressingFollowsTheRulesBetweenGarments) {
    struct Case {
        const char* name;
        // Not just garments: with shower set to dirty, the eyes and lips take their Sad pictures,
        // so eye 2 gives eye/Sad/3 where a clean girl gets eye/Happy/3.
        Pairs stored;               // before the hub starts
        std::vector<Dress> dress;   // by the player, in order
        // Values on both sides of the dress's half second matter here: at 0.3 the old picture must
        // still show, at 0.6 the new one must.
        double wait;                // seconds after the last garment
        Pairs keys, sprites;
        // With nullptr the sparkles are not looked at, which is not the same as demanding that
        // there are none.
        const char* effect;         // sparkles of the last garment
    };
    // Blouses have a second set of pictures, blusa/blusa2, for wearing underneath. Sweater 3 puts
    // blouse 5 into it and jacket 3 blouse 9, jacket 2 needs the whole picture, and blouse 1 has
    // no second one, so it stays blusa/1. A dress, a swimsuit or shorts 7 cannot be worn with a
    // blouse: whichever goes on last removes the other, while jeans and shorts 2 go with one. Up
    // hair and down hair also replace one another, and the type other holds both: 1 is down, 2 and
    // 5 are up.
    const Case cases[] = {
        {"blouse 5 under sweater 3", {}, {{"sviter", 2}, {"blusa", 4}}, 0,
         {{"PathUp", "blusa/blusa2/5"}, {"PathSviter", "sviter/3"}}, {{"up", "blusa/blusa2/5"}, {"sviter", "sviter/3"}},
         "effectDressUp"},
        {"blouse 1 has no under-sweater picture", {}, {{"sviter", 2}, {"blusa", 0}}, 0, {{"PathUp", "blusa/1"}},
         {{"up", "blusa/1"}}, "effectDressUp"},
        {"blouse 5 under jacket 2 stays whole", {}, {{"kurtka", 1}, {"blusa", 4}}, 0, {{"PathUp", "blusa/5"}},
         {{"up", "blusa/5"}}, "effectDressUp"},
        {"jacket 2 over the under-sweater blouse 9", {{"PathSviter", "sviter/1"}, {"PathUp", "blusa/blusa2/9"}},
         {{"kurtka", 1}}, 0, {{"PathUp", "blusa/9"}, {"PathSviter", "kurtka/2"}},
         {{"up", "blusa/9"}, {"sviter", "kurtka/2"}}, "effectDressUp"},
        {"jacket 3 over blouse 9", {{"PathUp", "blusa/9"}}, {{"kurtka", 2}}, 0,
         {{"PathUp", "blusa/blusa2/9"}, {"PathSviter", "kurtka/3"}}, {{"up", "blusa/blusa2/9"}, {"sviter", "kurtka/3"}},
         "effectDressUp"},
        {"a sweater over no blouse", {}, {{"sviter", 0}}, 0, {{"PathUp", ""}, {"PathSviter", "sviter/1"}},
         {{"up", ""}}, "effectDressUp"},
        {"blouse 1 over a dress", {{"PathDown", "platya/2"}}, {{"blusa", 0}}, 0,
         {{"PathUp", "blusa/1"}, {"PathDown", ""}}, {{"up", "blusa/1"}, {"down", ""}}, "effectDressUp"},
        {"blouse over a swimsuit", {{"PathDown", "kupa/1"}}, {{"blusa", 1}}, 0, {{"PathUp", "blusa/2"}, {"PathDown", ""}},
         {{"down", ""}}, "effectDressUp"},
        {"blouse over shorts 7", {{"PathDown", "shorts/7"}}, {{"blusa", 1}}, 0, {{"PathDown", ""}}, {{"down", ""}},
         "effectDressUp"},
        {"blouse keeps jeans", {{"PathDown", "jince/2"}}, {{"blusa", 1}}, 0, {{"PathDown", "jince/2"}},
         {{"down", "jince/2"}}, "effectDressUp"},
        // Stored at once as the outfit will be; the picture changes half a second on.
        {"a dress half a second on", {{"PathUp", "blusa/1"}, {"PathDown", "jince/1"}}, {{"platya", 2}}, 0.3,
         {{"PathDown", "platya/3"}, {"PathUp", ""}}, {{"down", "jince/1"}, {"up", "blusa/1"}}, "effectPlatya"},
        {"a blouse chosen within the dress's half second wins",
         {{"PathUp", "blusa/1"}, {"PathDown", "jince/1"}}, {{"platya", 2}, {"blusa", 1}}, 0.6,
         {{"PathDown", ""}, {"PathUp", "blusa/2"}}, {{"down", ""}, {"up", "blusa/2"}}, nullptr},
        {"a dress takes the blouse off", {{"PathUp", "blusa/1"}, {"PathDown", "jince/1"}}, {{"platya", 2}}, 0.6,
         {{"PathDown", "platya/3"}, {"PathUp", ""}}, {{"down", "platya/3"}, {"up", ""}}, nullptr},
        {"a swimsuit takes the blouse off", {{"PathUp", "blusa/3"}}, {{"kupa", 0}}, 0,
         {{"PathUp", ""}, {"PathDown", "kupa/1"}}, {{"up", ""}, {"down", "kupa/1"}}, "effectDressUp"},
        {"shorts 7 take the blouse off", {{"PathUp", "blusa/3"}}, {{"shorts", 6}}, 0,
         {{"PathUp", ""}, {"PathDown", "shorts/7"}}, {{"up", ""}, {"down", "shorts/7"}}, "effectShortJubka"},
        {"shorts 2 keep the blouse", {{"PathUp", "blusa/3"}}, {{"shorts", 1}}, 0,
         {{"PathUp", "blusa/3"}, {"PathDown", "shorts/2"}}, {{"up", "blusa/3"}}, "effectShortJubka"},
        {"a skirt", {}, {{"jubka", 3}}, 0, {{"PathDown", "jubka/4"}}, {{"down", "jubka/4"}}, "effectShortJubka"},
        {"jeans", {}, {{"jince", 0}}, 0, {{"PathDown", "jince/1"}}, {{"down", "jince/1"}}, "effectJince"},
        {"up hair hides the down hair", {}, {{"kosa", 0}}, 0, {{"PathHairUp", "hair/kosa/1"}, {"PathHairDown", ""}},
         {{"hair_up", "hair/kosa/1"}, {"hair_down", ""}}, "effectHair"},
        {"down hair hides the up hair", {{"PathHairDown", ""}, {"PathHairUp", "hair/hvost/2"}}, {{"kare", 1}}, 0,
         {{"PathHairDown", "hair/kare/2"}, {"PathHairUp", ""}}, {{"hair_down", "hair/kare/2"}, {"hair_up", ""}},
         "effectHair"},
        {"other 1 is down hair", {{"PathHairDown", ""}, {"PathHairUp", "hair/kudr/1"}}, {{"other", 0}}, 0,
         {{"PathHairDown", "hair/other/1"}, {"PathHairUp", ""}}, {{"hair_down", "hair/other/1"}}, "effectHair"},
        {"other 2 is up hair", {}, {{"other", 1}}, 0, {{"PathHairUp", "hair/other/2"}, {"PathHairDown", ""}},
         {{"hair_up", "hair/other/2"}, {"hair_down", ""}}, "effectHair"},
        {"other 5 is up hair", {}, {{"other", 4}}, 0, {{"PathHairUp", "hair/other/5"}, {"PathHairDown", ""}},
         {{"hair_up", "hair/other/5"}}, "effectHair"},
        {"girl 2 has her own lips", {}, {{"girl", 1}}, 0, {{"PathGirl", "girl/2"}}, {{"GIRL", "girl/2"}, {"lips", "lips/Happy/2"}},
         nullptr},
        {"new eyes of a clean girl", {{"PathGirl", "girl/2"}}, {{"eye", 2}}, 0, {{"PathEye", "eye/Happy/3"}},
         {{"eye", "eye/Happy/3"}, {"closeEye", "eye/Happy/3/3"}, {"lips", "lips/Happy/2"}}, nullptr},
        {"new eyes of a dirty girl are sad", {{"shower", "dirty"}}, {{"eye", 2}}, 0, {{"PathEye", "eye/Sad/3"}},
         {{"eye", "eye/Sad/3"}, {"closeEye", "eye/Sad/3/3"}, {"lips", "lips/Sad/1"}}, nullptr},
        {"a dirty girl 2 keeps sad lips", {{"shower", "dirty"}}, {{"girl", 1}}, 0, {{"PathGirl", "girl/2"}},
         {{"lips", "lips/Sad/2"}}, nullptr},
        {"earrings with their ear piece", {}, {{"ukras", 2}}, 0, {{"PathUkras", "ukras/3"}},
         {{"ukras", "ukras/3"}, {"ear", "ukras/ear/3"}}, nullptr},
        {"shoes", {}, {{"shoes", 4}}, 0, {{"PathShoes", "shoes/5"}}, {{"shoes", "shoes/5"}}, "effectObuv"},
        {"a bag", {}, {{"sumki", 1}}, 0, {{"PathSumki", "sumki/2"}}, {{"sumki", "sumki/2"}}, nullptr},
        {"an accessory", {}, {{"access", 3}}, 0, {{"PathAccess", "access/4"}}, {{"access", "access/4"}}, nullptr},
        {"the cat", {}, {{"pet", 0}}, 0, {{"PathPet", "pet/1"}}, {{"pet", "pet/1"}}, "effectPet"},
        {"the dog", {}, {{"pet", 1}}, 0, {{"PathPet", "pet/2"}}, {{"pet", "pet/2"}}, "effectPet"},
        {"no such garment", {{"PathUp", "blusa/2"}}, {{"blusa", 99}, {"blusa", -1}, {"cape", 0}, {"other", 5}}, 0,
         {{"PathUp", "blusa/2"}, {"PathHairDown", "hair/lopatki/1"}}, {{"up", "blusa/2"}}, nullptr},
    };
    int i = 0;
    for (const Case& c : cases) {
        Game g("outfit-rule-" + std::to_string(i++), "en");
        enterHubStoring(g, c.stored);
        // The garments follow one another with no frame run between them, which is how a blouse
        // comes to be chosen inside the dress's half second.
        for (const Dress& d : c.dress) hub(g).outfit.dressup(d.type, d.num, 1);
        g.t.seconds(c.wait);
        expectOutfit(g, c.keys, c.sprites, c.name);
        if (c.effect) {
            EXPECT_TRUE(effectPlaying(g, c.effect)) << c.name;
        }
        // One sparkle sound for every garment put on; nothing for what cannot be worn.
        auto sounds = effectSounds(g);
        // Wrapping the name in std::string compares the text; two const char pointers would
        // compare addresses. Renaming that row means changing the name here too, or its four
        // refused garments would be expected to give four sounds.
        ASSERT_EQ(sounds.size(), std::string(c.name) == "no such garment" ? 0u : c.dress.size()) << c.name;
        for (auto& clip : sounds) EXPECT_TRUE(clip == "bril1" || clip == "bril2" || clip == "bril3") << clip;
    }
}

// Leaving after 0.2 seconds cuts off the dress's half second, so its picture has not changed when
// the scene goes. The dress still has to appear on return, because dressup stored platya/3 and
// cleared PathUp at once and the new hub reads the store.
TEST(HubOutfit, ADressChosenJustBeforeLeavingIsWornOnReturn) {
    Game g("outfit-dress-leave", "en");
    enterHubStoring(g, {{"PathUp", "blusa/1"}, {"PathDown", "jince/1"}});
    hub(g).outfit.dressup("platya", 2, 1);
    g.t.seconds(0.2);
    g.run({{"cmd", "press"}, {"op", "loadScreenshot"}});
    g.t.frames(3);
    ASSERT_EQ(g.t.engine.scenes().activeName(), "Screenshot");
    g.run({{"cmd", "load"}, {"scene", "Main"}});
    g.t.frames(2);
    expectOutfit(g, {{"PathDown", "platya/3"}, {"PathUp", ""}}, {{"down", "platya/3"}, {"up", ""}}, "back in the room");
}

TEST(HubOutfit, PetsShowTheirOwnEyesAndTail) {
    Game g("outfit-pets", "en");
    enterHubStoring(g);
    // Cat, dog, then cat again, so that both changes of pet are tried: the parts of the old one
    // must go as those of the new one come. Naming std::pair in the first element fixes the type
    // for the bare braces after it.
    for (auto [num, cat] : {std::pair{0, true}, {1, false}, {0, true}}) {
        hub(g).outfit.dressup("pet", num, 1);
        for (const char* part : {"eyeCat", "hvostCat"}) EXPECT_EQ(active(g, part), cat) << part << num;
        for (const char* part : {"eyeDog", "hvostDog"}) EXPECT_EQ(active(g, part), !cat) << part << num;
    }
    EXPECT_EQ(sprite(g, "hvostCat"), "pet/cat_tail");
    EXPECT_EQ(sprite(g, "eyeDog"), "pet/dog_eye");
    hub(g).outfit.offHvostEye();
    for (const char* part : {"eyeCat", "hvostCat", "eyeDog", "hvostDog"}) EXPECT_FALSE(active(g, part)) << part;
}

TEST(HubOutfit, TheNextStartRestoresTheSameOutfitSilently) {
    // These rows mix garments that affect one another, such as a sweater over a blouse or a dress
    // that takes the blouse off. Order within a row matters, since a later garment can remove an
    // earlier one.
    const std::vector<Dress> outfits[] = {
        {{"girl", 1}, {"eye", 3}, {"kosichki", 2}, {"sviter", 2}, {"blusa", 4}, {"jince", 1}, {"ukras", 1},
         {"access", 2}, {"shoes", 3}, {"sumki", 0}, {"pet", 1}},
        {{"other", 0}, {"kurtka", 1}, {"blusa", 8}, {"platya", 3}, {"pet", 0}},
        {{"kupa", 1}, {"other", 3}, {"shoes", 0}},
    };
    int i = 0;
    for (const auto& outfit : outfits) {
        // i is raised here, so the messages below count from 1: a failure reported for outfit 1
        // belongs to the game outfit-restore-0.
        Game g("outfit-restore-" + std::to_string(i++), "en");
        enterHubStoring(g);
        for (const Dress& d : outfit) hub(g).outfit.dressup(d.type, d.num, 1);
        // Lets the dress of the second row finish its half second. Recorded earlier, the layers
        // would still hold the old picture and differ from the restored one.
        g.t.seconds(1);
        std::map<std::string, std::string> dressed;
        for (const char* layer : kLayers) dressed[layer] = sprite(g, layer);
        const bool dog = active(g, "eyeDog"), cat = active(g, "eyeCat");
        // The store as it was before the reload, to show that restoring keeps the same paths.
        // Reading it below throws if a key is missing or is not text, so all six must be stored by
        // now.
        auto keys = g.store().all();
        effectSounds(g);

        g.run({{"cmd", "load"}, {"scene", "Main"}});
        g.t.frames(2);
        for (const char* layer : kLayers) EXPECT_EQ(sprite(g, layer), dressed[layer]) << "outfit " << i << " " << layer;
        EXPECT_EQ(active(g, "eyeDog"), dog);
        EXPECT_EQ(active(g, "eyeCat"), cat);
        for (const char* fx : kEffects) EXPECT_FALSE(effectPlaying(g, fx)) << fx;
        EXPECT_TRUE(effectSounds(g).empty()) << "outfit " << i;
        for (const char* key : {"PathUp", "PathDown", "PathSviter", "PathHairDown", "PathHairUp", "PathPet"})
            EXPECT_EQ(g.store().getString(key), std::get<std::string>(keys.at(key))) << key;
        // Every worn garment can be touched again.
        for (const char* layer : {"up", "down", "sviter", "shoes", "sumki", "ukras", "access", "pet"})
            if (!dressed[layer].empty()) {
                // A restored layer has to get its touch area back as well as its picture: tapPoint
                // gives a point where a touch would reach the object, or nothing.
                EXPECT_TRUE(g.driver.tapPoint(*g.t.engine.scenes().find(layer))) << layer;
            }
    }
}

// The body and the eyes fall back to the first ones; every other layer stays bare.
TEST(HubOutfit, StoredValuesThatAreNotGarmentsLeaveTheLayerBare) {
    struct Case {
        const char *key, *value, *layer;
    };
    // One value serves as both the picture and the stored path after the start, because the hub
    // writes back what she wears in place of what it could not use.
    const auto expected = [](const Case& c) -> std::string {
        if (std::string(c.key) == "PathGirl") return "girl/1";
        return std::string(c.key) == "PathEye" ? "eye/Happy/1" : "";
    };
    // Some rows have the wrong shape, such as extra or empty parts, a space or leading zeros.
    // Others are well formed but name nothing that fits: blusa/99 has too high a number, sviter/1
    // does not belong under PathUp, and blusa/blusa2/1 asks for the under-sweater picture that
    // blouse 1 lacks.
    const Case cases[] = {
        {"PathUp", "../blusa/1", "up"},         {"PathUp", "/etc/hostname", "up"},
        {"PathUp", "blusa/x", "up"},            {"PathUp", "blusa", "up"},
        {"PathUp", "blusa/", "up"},             {"PathUp", "blusa/0", "up"},
        {"PathUp", "blusa/-3", "up"},           {"PathUp", "blusa/99", "up"},
        {"PathUp", "blusa/1/2/3", "up"},        {"PathUp", "blusa/blusa2/1", "up"},
        {"PathUp", "blusa//1", "up"},           {"PathUp", "sviter/1", "up"},
        {"PathUp", "blusa/00000000000001", "up"}, {"PathUp", "blusa/1 ", "up"},
        {"PathDown", "platya/9999999999999999", "down"}, {"PathDown", "PICTURE/jince/1", "down"},
        {"PathSviter", "kurtka/2/2", "sviter"}, {"PathUkras", "ukras/ear/1", "ukras"},
        {"PathHairDown", "hair/wig/1", "hair_down"}, {"PathHairDown", "hair/../../x/1", "hair_down"},
        {"PathGirl", "girl/7", "GIRL"},         {"PathGirl", "\x01\xff", "GIRL"},
        {"PathEye", "eye/Angry/1", "eye"},      {"PathEye", "eye/Happy/", "eye"},
        {"PathEye", "eye/Sad/7", "eye"},        {"PathPet", "pet/3", "pet"},
    };
    Game g("outfit-bad-paths", "en");
    g.play();
    for (const Case& c : cases) {
        g.store().setString(c.key, c.value);
        g.run({{"cmd", "load"}, {"scene", "Main"}});
        g.t.frames(2);
        ASSERT_EQ(g.t.engine.scenes().activeName(), "Main") << c.value;
        EXPECT_EQ(sprite(g, c.layer), expected(c)) << c.key << " = " << c.value;
        EXPECT_EQ(g.store().getString(c.key), expected(c)) << "stored back as worn: " << c.key;
        // One game goes through all the rows. The key already holds this when the checks passed;
        // after a failed row it keeps the bad value out of the rows that follow.
        g.store().setString(c.key, expected(c));
    }
}

TEST(HubOutfit, PathsAreReadStrictly) {
    using pirouelle::outfit_path::parse;
    // Each row is a key, a path, and the type and number expected from it. Folders that just pick
    // a picture are dropped and the number goes down by one: blusa/blusa2/17 gives blusa and 16,
    // eye/Sad/4 gives eye and 3. For hair the second part is the type, so hair/other/5 gives other
    // and 4, the form dressup takes.
    for (auto [key, value, type, num] : {std::tuple{"PathUp", "blusa/blusa2/17", "blusa", 16}, {"PathUp", "blusa/3", "blusa", 2},
                                         {"PathEye", "eye/Sad/4", "eye", 3}, {"PathHairUp", "hair/other/5", "other", 4},
                                         {"PathDown", "shorts/7", "shorts", 6}, {"PathSviter", "kurtka/2", "kurtka", 1}}) {
        auto g = parse(key, value);
        ASSERT_TRUE(g) << value;
        EXPECT_EQ(g->type, type);
        EXPECT_EQ(g->num, num);
    }
    // Refused for different reasons: an unknown folder, eyes without a mood, a blouse under the
    // key of the lower layer, a number as large as 1000, an unknown key and an empty path.
    for (auto [key, value] : {std::pair{"PathUp", "blusa/blusa3/1"}, {"PathEye", "eye/1"}, {"PathDown", "blusa/1"},
                              {"PathShoes", "shoes/1000"}, {"PathNothing", "shoes/1"}, {"PathPet", ""}})
        EXPECT_FALSE(parse(key, value)) << key << " " << value;
}

TEST(HubOutfit, TouchingAWornGarmentTakesItOff) {
    struct Case {
        const char* name;
        Pairs stored;
        // The object to touch, which need not share its name with the stored key: touching ear
        // clears PathUkras and takes off both pictures.
        const char* tap;
        Pairs keys, sprites;
        std::vector<std::pair<const char*, bool>> shown;
    };
    // Taking off sweater 3 or jacket 3 has to swap the blouse back to its whole picture,
    // blusa/blusa2/5 becoming blusa/5. Under jacket 2 it was whole already and stays as it is.
    const Case cases[] = {
        {"sweater off shows the whole blouse", {{"PathSviter", "sviter/3"}, {"PathUp", "blusa/blusa2/5"}}, "sviter",
         {{"PathSviter", ""}, {"PathUp", "blusa/5"}}, {{"sviter", ""}, {"up", "blusa/5"}}, {}},
        {"jacket 3 off", {{"PathSviter", "kurtka/3"}, {"PathUp", "blusa/blusa2/9"}}, "sviter",
         {{"PathSviter", ""}, {"PathUp", "blusa/9"}}, {{"up", "blusa/9"}}, {}},
        {"jacket 2 off leaves the blouse", {{"PathSviter", "kurtka/2"}, {"PathUp", "blusa/9"}}, "sviter",
         {{"PathSviter", ""}, {"PathUp", "blusa/9"}}, {{"up", "blusa/9"}}, {}},
        {"blouse", {{"PathUp", "blusa/1"}}, "up", {{"PathUp", ""}}, {{"up", ""}}, {}},
        {"jeans", {{"PathDown", "jince/1"}}, "down", {{"PathDown", ""}}, {{"down", ""}}, {}},
        {"shoes", {{"PathShoes", "shoes/2"}}, "shoes", {{"PathShoes", ""}}, {{"shoes", ""}}, {}},
        {"bag", {{"PathSumki", "sumki/3"}}, "sumki", {{"PathSumki", ""}}, {{"sumki", ""}}, {}},
        {"accessory", {{"PathAccess", "access/1"}}, "access", {{"PathAccess", ""}}, {{"access", ""}}, {}},
        {"earrings", {{"PathUkras", "ukras/2"}}, "ukras", {{"PathUkras", ""}}, {{"ukras", ""}, {"ear", ""}}, {}},
        {"the ear piece", {{"PathUkras", "ukras/2"}}, "ear", {{"PathUkras", ""}}, {{"ukras", ""}, {"ear", ""}}, {}},
        {"the cat", {{"PathPet", "pet/1"}}, "pet", {{"PathPet", ""}}, {{"pet", ""}},
         {{"eyeCat", false}, {"hvostCat", false}}},
        {"the dog", {{"PathPet", "pet/2"}}, "pet", {{"PathPet", ""}}, {{"pet", ""}},
         {{"eyeDog", false}, {"hvostDog", false}}},
    };
    int i = 0;
    for (const Case& c : cases) {
        Game g("outfit-touch-" + std::to_string(i++), "en");
        enterHubStoring(g, c.stored);
        g.run({{"cmd", "tap"}, {"name", c.tap}});
        expectOutfit(g, c.keys, c.sprites, c.name);
        for (auto [name, on] : c.shown) EXPECT_EQ(active(g, name), on) << c.name << " " << name;
        EXPECT_EQ(effectSounds(g), std::vector<std::string>{"disSound"}) << c.name;
        EXPECT_FALSE(g.driver.tapPoint(*g.t.engine.scenes().find(c.tap))) << c.name << ": nothing left to touch";
    }
}

TEST(HubOutfit, TheTouchReachesTheTopmostGarmentThere) {
    Game g("outfit-topmost", "en");
    enterHubStoring(g, {{"PathUp", "blusa/1"}, {"PathSviter", "sviter/1"}});
    auto& h = hub(g);
    // The middle of her chest, where the sweater covers the blouse.
    eng::Vec3 girl = h.outfit.GIRL->worldPosition();
    // The height works out as (0.5 - 0.410) * 6.25, about 0.56 above the girl's own position.
    eng::Vec2 chest{girl.x, girl.y + (0.5f - 420.0f / 1024.0f) * 6.25f};
    // Both areas must cover the point, or the touches would not show which garment comes first.
    // The null test goes before contains because the area is reached through a pointer.
    ASSERT_TRUE(h.outfit.pgd_up && h.outfit.pgd_up->contains(chest));
    ASSERT_TRUE(h.outfit.pgd_sviter && h.outfit.pgd_sviter->contains(chest));
    // The first touch takes the sweater off, the second the blouse now on top.
    for (const char* blouse : {"blusa/1", ""}) {
        // Pressed by position rather than by name, so the game itself has to decide which garment
        // is hit. The frame between down and up lets the press be handled before the release.
        g.run({{"cmd", "pointer"}, {"action", "down"}, {"world", {chest.x, chest.y}}});
        g.t.frames(1);
        g.run({{"cmd", "pointer"}, {"action", "up"}, {"world", {chest.x, chest.y}}});
        g.t.frames(1);
        EXPECT_EQ(g.store().getString("PathSviter"), "");
        EXPECT_EQ(g.store().getString("PathUp"), blouse);
    }
}

TEST(HubOutfit, WithAPanelOpenTouchingDoesNothing) {
    Game g("outfit-panel", "en");
    enterHubStoring(g, {{"PathUp", "blusa/1"}, {"PathShoes", "shoes/1"}});
    auto& h = hub(g);
    auto& input = g.t.engine.input();
    auto blouse = g.driver.tapPoint(*h.outfit.up);
    ASSERT_TRUE(blouse);
    auto touch = [&](eng::Vec2 p) {
        input.pointerDown(p);
        g.t.frames(1);
        input.pointerUp(p);
        g.t.frames(1);
    };
    h.enabledCollider(false);
    touch(*blouse);
    EXPECT_EQ(g.store().getString("PathUp"), "blusa/1");
    // A garment put on while the touches are off takes none either.
    h.outfit.dressup("blusa", 2, 1);
    touch(*blouse);
    EXPECT_EQ(g.store().getString("PathUp"), "blusa/3");
    h.enabledCollider(true);
    // The same spot, found while touches were still on, now takes off blusa/3. That shows the two
    // touches before did nothing because of the switch and not because they missed.
    touch(*blouse);
    EXPECT_EQ(g.store().getString("PathUp"), "");

    auto shoes = g.driver.tapPoint(*h.outfit.shoes);
    ASSERT_TRUE(shoes);
    // The same rule through a real panel: opening the shop has to switch the touches off by
    // itself, without a call from the test.
    g.run({{"cmd", "press"}, {"op", "openShop"}});
    g.t.seconds(0.5);
    touch(*shoes);
    EXPECT_EQ(g.store().getString("PathShoes"), "shoes/1") << "the open shop keeps the garments from touches";
}

}  // namespace
