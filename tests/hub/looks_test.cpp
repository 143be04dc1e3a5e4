// Saved looks in the hub: four slots that keep a whole outfit, put it on again by the wardrobe's rules in
// one frame, show her in it, survive a restart, and read odd stored values as empty slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/state/saved_look.h"
#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/core/scene.h"
#include "tests/support/game_fixture.h"
#include "tests/support/hub_fixture.h"

namespace {

using testing_support::Game;
using testing_support::hub;
using Pairs = std::vector<std::pair<std::string, std::string>>;
namespace looks = pirouelle::saved_look;

// A layer without a picture reads as an empty text instead of throwing, so bare layers can be
// compared with "".
std::string sprite(Game& g, const std::string& layer) {
    auto s = g.object(layer)["sprite"];
    return s.is_string() ? s.get<std::string>() : std::string();
}

// The settle time lets panels open and close. Checks that something happens within the press
// itself call g.run directly, because this helper would let later changes slip in unseen.
void press(Game& g, const std::string& op, double settle = 0.6) {
    g.run({{"cmd", "press"}, {"op", op}});
    g.t.seconds(settle);
}

// Every garment of the catalogue owned, as a player far along has them.
void ownEverything(Game& g) {
    for (const std::string& key : pirouelle::catalogueKeys()) {
        // Starts from the default catalogue and marks each garment as bought, then stores the
        // result under the type's own key, replacing whatever the game had there.
        pirouelle::InfoCloth c = pirouelle::defaultCatalogue(key);
        for (auto& garment : c.info) garment.stateCost = true;
        g.store().setString(key, pirouelle::toJson(c));
    }
}

// The first outfit with these keys changed.
looks::Look lookOf(const Pairs& keys) {
    looks::Look look;
    // The values stand in the order of kOutfitKeys: body, eyes, loose hair, then nine empty
    // places. A change in that order must be made here too.
    look.paths = {"girl/1", "eye/Happy/1", "hair/lopatki/1", "", "", "", "", "", "", "", "", ""};
    // A key that is not in kOutfitKeys is passed over without a word, so a misspelt one leaves the
    // look as it was.
    for (auto& [key, value] : keys)
        for (size_t i = 0; i < looks::kOutfitKeys.size(); ++i)
            if (key == looks::kOutfitKeys[i]) look.paths[i] = value;
    return look;
}

// Into the hub, its start panel closed when the first start shows it.
void enterHubOnce(Game& g) {
    g.play();
    g.t.frames(2);
    // The value is compared as JSON, so anything but true, null included, skips the press. This
    // lets the same helper serve a first start and a later one.
    if (g.object("panelStartGame")["active"] == true) press(g, "closePanelStartGame", 0.1);
}

// Needs the looks panel open. A slot must show either the doll or the words for an empty look,
// never both or neither; the result tells which.
bool slotShowsALook(Game& g, int slot) {
    eng::GameObject* frame = g.t.engine.scenes().find("lookSlot" + std::to_string(slot));
    eng::GameObject* doll = frame ? frame->child("lookDoll") : nullptr;
    eng::GameObject* empty = frame ? frame->child("wordEmptyLook") : nullptr;
    // Records a failure and goes on, so one absent slot does not end the test with a null pointer.
    if (!doll || !empty) {
        ADD_FAILURE() << "slot " << slot << " is not shown";
        return false;
    }
    EXPECT_NE(doll->activeInHierarchy(), empty->activeInHierarchy()) << "slot " << slot;
    return doll->activeInHierarchy();
}

// Expects the slot to exist and does not check for it, so call it only while the looks panel is
// open.
bool slotMarked(Game& g, int slot) {
    eng::GameObject* frame = g.t.engine.scenes().find("lookSlot" + std::to_string(slot));
    return frame->child("lookIncomplete")->activeInHierarchy();
}

// The picture on one layer of the slot's small doll. A layer that is absent or hidden reads as "",
// the same as a garment not worn. The panel must be open.
std::string slotLayer(Game& g, int slot, const std::string& layer) {
    eng::GameObject* doll = g.t.engine.scenes().find("lookSlot" + std::to_string(slot))->child("lookDoll");
    eng::GameObject* o = doll->child(layer);
    return o && o->activeInHierarchy() ? pirouelle::view::picture(o) : std::string();
}

// Goes the whole way: dress, save, change clothes, build the hub again, put the look on. The saved
// outfit is compared in the store, on the slot's doll and on the girl herself.
TEST(Looks, ASavedLookIsShownLiveAndPutOnAgainAfterARestart) {
    Game g("looks-save", "en");
    enterHubOnce(g);
    ownEverything(g);
    auto& h = hub(g);
    // dressup counts from 0 while the paths count from 1: number 4 gives blouse 5 and pet 0 gives
    // pet/1. The sweater put on next turns the blouse into its under-sweater picture,
    // blusa/blusa2/5.
    h.outfit.dressup("blusa", 4, 1);
    h.outfit.dressup("sviter", 2, 1);
    h.outfit.dressup("jubka", 3, 1);
    h.outfit.dressup("ukras", 2, 1);
    h.outfit.dressup("pet", 0, 1);
    // Lets the changes finish, so the look read next is the one she ends up in.
    g.t.seconds(1);
    const looks::Look saved = looks::current(g.store());
    // The rest of the test relies on the under-sweater form being in the look, so it stops here if
    // the swap did not happen.
    ASSERT_EQ(saved.at("PathUp"), "blusa/blusa2/5");

    press(g, "openLooks");
    for (int i = 0; i < looks::kSlots; ++i) EXPECT_FALSE(slotShowsALook(g, i)) << "a first visit has empty slots";
    press(g, "saveLook:2");
    // The slot has to equal the outfit as it was before the panel opened, so neither opening nor
    // saving may alter it.
    EXPECT_EQ(looks::read(g.store(), 2), saved);
    EXPECT_TRUE(slotShowsALook(g, 2));
    EXPECT_EQ(slotLayer(g, 2, "up"), "blusa/blusa2/5");
    EXPECT_EQ(slotLayer(g, 2, "ear"), "ukras/ear/3");
    EXPECT_EQ(slotLayer(g, 2, "petEye"), "pet/cat_eye");
    EXPECT_FALSE(slotMarked(g, 2));
    press(g, "closeLooks");

    // Undressed and the hub built again from the stored state, as on the next start.
    h.outfit.dressup("platya", 1, 1);
    // The plait uses the other hair layer, so putting the look on must both fill hair_down and
    // empty hair_up.
    h.outfit.dressup("kosa", 0, 1);
    g.t.seconds(1);
    // From here on the hub is reached only through g: h refers to the one that stood before this
    // load.
    g.run({{"cmd", "load"}, {"scene", "StartScene"}});
    g.t.frames(2);
    enterHubOnce(g);
    press(g, "openLooks");
    ASSERT_TRUE(slotShowsALook(g, 2));
    // Run without any settling time, so the comparison after it sees just what the press did.
    g.run({{"cmd", "press"}, {"op", "pressLook:2"}});
    EXPECT_EQ(looks::current(g.store()), saved) << "worn back within the press";
    for (auto [layer, picture] : Pairs{{"up", "blusa/blusa2/5"}, {"sviter", "sviter/3"}, {"down", "jubka/4"},
                                       {"hair_down", "hair/lopatki/1"}, {"hair_up", ""}, {"ear", "ukras/ear/3"},
                                       {"pet", "pet/1"}})
        EXPECT_EQ(sprite(g, layer), picture) << layer;
    // The cat has its own eye object, which must follow the pet back in, while the dog's stays
    // off.
    EXPECT_TRUE(g.object("eyeCat")["active"].get<bool>());
    EXPECT_FALSE(g.object("eyeDog")["active"].get<bool>());
}

// Looks are written straight into the slot, so they can hold pairs the wardrobe would not leave
// together, such as a blouse with a dress. Putting them on must settle each pair as dressing by
// hand does.
TEST(Looks, ALookIsPutOnByTheWardrobesRulesInOneFrame) {
    struct Case {
        const char* name;
        Pairs look;
        Pairs worn;  // stored keys and layer pictures alike, as the press ends
    };
    // A blouse has two pictures: blusa/blusa2/N under a sweater and blusa/N otherwise, jacket 2
    // included. So a stored blusa/blusa2/9 with kurtka/2 must come out as blusa/9, and blusa/5
    // with sviter/1 as blusa/blusa2/5.
    const Case cases[] = {
        {"the under-sweater blouse under a sweater", {{"PathUp", "blusa/5"}, {"PathSviter", "sviter/1"}},
         {{"PathUp", "blusa/blusa2/5"}, {"PathSviter", "sviter/1"}}},
        {"the under-sweater blouse without one shows whole", {{"PathUp", "blusa/blusa2/5"}},
         {{"PathUp", "blusa/5"}, {"PathSviter", ""}}},
        {"jacket 2 leaves the blouse whole", {{"PathUp", "blusa/blusa2/9"}, {"PathSviter", "kurtka/2"}},
         {{"PathUp", "blusa/9"}, {"PathSviter", "kurtka/2"}}},
        {"a dress takes the blouse off at once", {{"PathUp", "blusa/1"}, {"PathDown", "platya/2"}},
         {{"PathUp", ""}, {"PathDown", "platya/2"}}},
        {"a swimsuit takes the blouse off", {{"PathUp", "blusa/3"}, {"PathDown", "kupa/1"}},
         {{"PathUp", ""}, {"PathDown", "kupa/1"}}},
        {"shorts 7 take the blouse off", {{"PathUp", "blusa/3"}, {"PathDown", "shorts/7"}},
         {{"PathUp", ""}, {"PathDown", "shorts/7"}}},
        {"shorts 2 keep it", {{"PathUp", "blusa/3"}, {"PathDown", "shorts/2"}},
         {{"PathUp", "blusa/3"}, {"PathDown", "shorts/2"}}},
        {"one hair layer at a time", {{"PathHairDown", "hair/kare/2"}, {"PathHairUp", "hair/kosa/1"}},
         {{"PathHairDown", ""}, {"PathHairUp", "hair/kosa/1"}}},
        {"earrings bring their ear piece", {{"PathUkras", "ukras/2"}}, {{"PathUkras", "ukras/2"}}},
        {"girl 2 with eyes 3", {{"PathGirl", "girl/2"}, {"PathEye", "eye/Happy/3"}},
         {{"PathGirl", "girl/2"}, {"PathEye", "eye/Happy/3"}}},
        {"the dog", {{"PathPet", "pet/2"}, {"PathShoes", "shoes/5"}}, {{"PathPet", "pet/2"}, {"PathShoes", "shoes/5"}}},
    };
    // Pairs each stored key with the object that shows it. Every key used in the worn lists has a
    // row here; without one, the loop below would check the store alone.
    const std::pair<const char*, const char*> layers[] = {
        {"PathUp", "up"},         {"PathDown", "down"},       {"PathSviter", "sviter"}, {"PathHairDown", "hair_down"},
        {"PathHairUp", "hair_up"}, {"PathUkras", "ukras"},    {"PathGirl", "GIRL"},     {"PathEye", "eye"},
        {"PathPet", "pet"},       {"PathShoes", "shoes"}};
    Game g("looks-rules", "en");
    enterHubOnce(g);
    ownEverything(g);
    auto& h = hub(g);
    for (const Case& c : cases) {
        // She wears something of every kind before, so what the look leaves bare is taken off.
        for (auto [type, num] : std::vector<std::pair<const char*, int>>{
                 {"jince", 1}, {"blusa", 1}, {"kurtka", 2}, {"hvost", 1}, {"access", 1}, {"sumki", 0}, {"pet", 0}})
            h.outfit.dressup(type, num, 0);
        // Slot 0 is overwritten for each case while the panel is closed, and opening it then reads
        // the new look.
        looks::write(g.store(), 0, lookOf(c.look));
        press(g, "openLooks");
        g.run({{"cmd", "press"}, {"op", "pressLook:0"}});
        for (auto& [key, value] : c.worn) {
            EXPECT_EQ(g.store().getString(key), value) << c.name << ": " << key;
            // The stored path is also the name of the picture, so one expected value serves for
            // both.
            for (auto [k, layer] : layers)
                if (key == k) EXPECT_EQ(sprite(g, layer), value) << c.name << ": layer " << layer;
        }
        // No look here has an accessory or a bag, so the ones put on before the press must be
        // gone.
        EXPECT_EQ(sprite(g, "access"), "") << c.name;
        EXPECT_EQ(sprite(g, "sumki"), "") << c.name;
        // The ear piece belongs to the earrings: ukras/2 brings ukras/ear/2, and without earrings
        // the layer is bare. Only the first pair of the look is examined, so a case with earrings
        // must list them first.
        EXPECT_EQ(sprite(g, "ear"), c.look.front().first == std::string("PathUkras") ? "ukras/ear/2" : "") << c.name;
        EXPECT_EQ(g.object("eyeDog")["active"].get<bool>(), g.store().getString("PathPet") == "pet/2") << c.name;
        // The cat was put on before every case and no look here contains it, so its eyes must be
        // off again, also when the dog takes its place.
        EXPECT_FALSE(g.object("eyeCat")["active"].get<bool>()) << c.name;
        // A change that comes late, after the press has ended, would show up within this second.
        g.t.seconds(1);
        EXPECT_EQ(sprite(g, "down"), g.store().getString("PathDown")) << c.name << ": nothing changes later";
    }
}

// Follows one slot through both answers, no and then yes, and then saves into an empty slot, which
// needs no question.
TEST(Looks, SavingOverALookAsksFirst) {
    Game g("looks-replace", "en");
    enterHubOnce(g);
    ownEverything(g);
    const looks::Look first = lookOf({{"PathUp", "blusa/2"}});
    looks::write(g.store(), 1, first);
    // A dress, so that what she wears differs from the look in the slot; otherwise a replacement
    // made too early could not be noticed.
    hub(g).outfit.dressup("platya", 0, 1);
    g.t.seconds(1);
    press(g, "openLooks");
    press(g, "saveLook:1");
    EXPECT_TRUE(g.object("panelReplaceLook")["active"].get<bool>());
    EXPECT_EQ(looks::read(g.store(), 1), first) << "nothing is replaced before the answer";
    press(g, "noReplaceLook");
    EXPECT_FALSE(g.object("panelReplaceLook")["active"].get<bool>());
    EXPECT_EQ(looks::read(g.store(), 1), first);
    press(g, "saveLook:1");
    press(g, "yesReplaceLook");
    EXPECT_EQ(looks::read(g.store(), 1), looks::current(g.store()));
    EXPECT_EQ(slotLayer(g, 1, "down"), "platya/1");
    // The old look had a blouse and the dress leaves none, so the doll must be drawn anew and not
    // merely added to.
    EXPECT_EQ(slotLayer(g, 1, "up"), "");
    press(g, "saveLook:3");
    EXPECT_FALSE(g.object("panelReplaceLook")["active"].get<bool>()) << "an empty slot is saved at once";
    EXPECT_TRUE(looks::read(g.store(), 3));
}

// The question lies over the looks panel, so the first press of the key must close just the
// question and the second the panel. Leaving by the key counts as no.
TEST(Looks, TheBackKeyClosesTheQuestionThenThePanel) {
    Game g("looks-back", "en");
    enterHubOnce(g);
    // The slot has to hold a look, or saving would go through without asking.
    looks::write(g.store(), 0, lookOf({}));
    press(g, "openLooks");
    press(g, "saveLook:0");
    ASSERT_TRUE(g.object("panelReplaceLook")["active"].get<bool>());
    // Each tap is given 1.5 seconds, so the first closing is over before the second tap comes.
    auto back = [&g] {
        g.run({{"cmd", "key"}, {"key", "back"}, {"action", "tap"}});
        g.t.seconds(1.5);
    };
    back();
    EXPECT_FALSE(g.object("panelReplaceLook")["active"].get<bool>());
    EXPECT_TRUE(g.object("panelLooks")["active"].get<bool>());
    EXPECT_EQ(looks::read(g.store(), 0), lookOf({})) << "nothing is replaced";
    back();
    EXPECT_FALSE(g.object("panelLooks")["active"].get<bool>());
}

// A look may name garments that are no longer owned. The slot still shows them, with a mark, but
// putting the look on leaves them off while the rest is worn.
TEST(Looks, AGarmentNoLongerOwnedIsLeftOffAndTheSlotMarked) {
    Game g("looks-owned", "en");
    enterHubOnce(g);
    // After a reset only the first garments are owned; jeans 1 is bought again, blouse 4 is not.
    pirouelle::InfoCloth jeans = pirouelle::defaultCatalogue("jince");
    // Entry 0 is jeans 1, as the catalogue's list counts from 0 and the paths from 1.
    jeans.info[0].stateCost = true;
    g.store().setString("jince", pirouelle::toJson(jeans));
    looks::write(g.store(), 0,
                 lookOf({{"PathUp", "blusa/4"}, {"PathDown", "jince/1"}, {"PathGirl", "girl/2"}, {"PathPet", "pet/1"}}));
    // The second slot holds only things owned from the start, so it shows that the mark is not
    // simply put on every look.
    looks::write(g.store(), 1, lookOf({{"PathHairDown", "hair/puchki/2"}}));
    press(g, "openLooks");
    EXPECT_TRUE(slotMarked(g, 0));
    EXPECT_FALSE(slotMarked(g, 1)) << "hair owned from the start";
    EXPECT_EQ(slotLayer(g, 0, "up"), "blusa/4") << "the slot shows the look as it was saved";
    g.run({{"cmd", "press"}, {"op", "pressLook:0"}});
    // Blouse 4 and the cat are not owned and come out empty. The jeans bought above and girl 2 are
    // put on.
    for (auto [key, value] : Pairs{{"PathUp", ""}, {"PathDown", "jince/1"}, {"PathGirl", "girl/2"}, {"PathPet", ""}})
        EXPECT_EQ(g.store().getString(key), value) << key;
    EXPECT_EQ(sprite(g, "up"), "");
    EXPECT_FALSE(g.object("eyeCat")["active"].get<bool>());

    // Reset wipes the looks with everything else.
    g.t.seconds(1);
    press(g, "openSetting");
    press(g, "pressSbros");
    press(g, "yesSbros");
    // Asks for the keys themselves, so a slot that was merely stored as empty would fail.
    for (int i = 0; i < looks::kSlots; ++i) EXPECT_FALSE(g.store().has(looks::slotKey(i)));
}

// A stored value must be refused as a whole: no slot drawn from part of it, no garment put on, and
// no question asked when it is saved over.
TEST(Looks, OddStoredLooksShowEmptySlotsAndDressNothing) {
    const std::string good = R"({"PathAccess":"","PathDown":"jince/1","PathEye":"eye/Happy/1","PathGirl":"girl/1",)"
                             R"("PathHairDown":"hair/lopatki/1","PathHairUp":"","PathPet":"","PathShoes":"",)"
                             R"("PathSumki":"","PathSviter":"","PathUkras":"","PathUp":""})";
    // Changes the first place where the text occurs. The text must be in the good look, or replace
    // throws because find gave no position.
    auto with = [&good](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // Some entries are sound JSON and fail on their content: blusa/1 is a real garment but stands
    // under PathDown. The last is the good look followed by 100000 spaces, so its length is all
    // that can rule it out.
    const std::pair<const char*, std::string> odd[] = {
        {"no JSON", "jince/1"},
        {"a list", R"(["girl/1"])"},
        {"a text", R"("girl/1")"},
        {"a key missing", with(R"("PathAccess":"",)", "")},
        {"a number", with(R"("PathDown":"jince/1")", R"("PathDown":1)")},
        {"null", with(R"("PathDown":"jince/1")", R"("PathDown":null)")},
        {"a garment the catalogue lacks", with("jince/1", "jince/99")},
        {"a garment under another key", with("jince/1", "blusa/1")},
        {"a path out of the assets", with("jince/1", "../../../etc/passwd")},
        {"no body", with(R"("PathGirl":"girl/1")", R"("PathGirl":"")")},
        {"a deep nest", std::string(3000, '[') + std::string(3000, ']')},
        {"far too long", good + std::string(100000, ' ')},
    };
    Game g("looks-odd", "en");
    enterHubOnce(g);
    ownEverything(g);
    g.store().setString("Look0", good);
    // Without this check a reader that refused everything would pass the whole table.
    ASSERT_TRUE(looks::read(g.store(), 0)) << "the game's own form is read";
    // She wears a skirt while the good look has jeans 1, so a value wrongly put on would change
    // her outfit and be noticed.
    hub(g).outfit.dressup("jubka", 0, 1);
    g.t.seconds(1);
    const looks::Look before = looks::current(g.store());
    for (auto& [name, value] : odd) {
        g.store().setString("Look0", value);
        press(g, "openLooks");
        EXPECT_FALSE(slotShowsALook(g, 0)) << name;
        // Pressing the slot while it counts as empty must leave all the outfit keys as they were.
        g.run({{"cmd", "press"}, {"op", "pressLook:0"}});
        EXPECT_EQ(looks::current(g.store()), before) << name;
        // Saving puts a sound look into the slot, which proves it can still be used; the next case
        // then overwrites it with its own odd value.
        press(g, "saveLook:0");
        EXPECT_FALSE(g.object("panelReplaceLook")["active"].get<bool>()) << name << ": saved over without a question";
        EXPECT_EQ(looks::read(g.store(), 0), before) << name;
        press(g, "closeLooks");
    }
}

}  // namespace
