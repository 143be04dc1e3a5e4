// Stored settings are outside input: every key the game reads, fed wrong types, negatives, huge numbers,
// empty, garbage and path-like texts, and every scene visited. No scene may crash, blank a text it shows
// with sound values, show a negative total, or ask for a picture that is not among the assets.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/inspect.h"
#include "platform/core/object.h"
#include "platform/resources/resources.h"
#include "platform/ui/text.h"
#include "tests/support/game_fixture.h"

namespace {

using eng::StoredValue;
using testing_support::Game;

// The keys of a group all receive the same odd value in one pass, so a scene meets several bad
// values at once.
struct KeyGroup {
    const char* name;
    std::vector<std::string> keys;
};

std::vector<KeyGroup> keyGroups() {
    std::vector<KeyGroup> groups{
        {"progress", {"Level", "Experience", "Coin", "Crystall", "EndGameExp"}},
        {"settings", {"Lang", "NumListLang", "Music", "Sound", "Data"}},
        {"care", {"shower", "DataShower", "BathRoomBegin", "Present", "DataPresent", "TimeBuy1", "TimeBuy2"}},
        {"games",
         {"FotoModel", "Duhi", "Para", "Lift", "Parashut", "Rings", "DataModel", "DataDuhi", "DataPara", "DataLift",
          "DataParashut", "DataRings", "ParaRecord", "NumScreenshot"}},
        {"outfit",
         {"PathGirl", "PathEye", "PathHairDown", "PathHairUp", "PathUp", "PathDown", "PathSviter", "PathUkras",
          "PathAccess", "PathShoes", "PathSumki", "PathPet"}},
        {"catalogue", {}},
    };
    // These keys go into groups.back(), so "catalogue" has to stay the last group in the list
    // above.
    for (const char* key : {"girl", "eye", "dlin", "kare", "kosa", "kosichki", "kudr", "lopatki", "puchki", "puchok",
                            "hvost", "other", "blusa", "jince", "sviter", "jubka", "shorts", "kurtka", "platya", "kupa",
                            "shoes", "ukras", "access", "sumki", "pet"})
        groups.back().keys.push_back(key);
    return groups;
}

// Five numbers and ten texts. With six key groups that makes 90 passes, each over every scene, so
// one more value here adds six passes.
const std::vector<StoredValue>& oddValues() {
    static const std::vector<StoredValue> values{
        -1, INT_MIN, INT_MAX, 0, 7,
        std::string(), std::string("garbage"), std::string("-5"), std::string("99999999999999999999"),
        std::string("../../../../etc/passwd"), std::string("/etc/passwd"), std::string("Language/Main/../../../x"),
        std::string("\xff\xfe\x01"), std::string("{\"info\":[{\"level\":-1,\"stateCost\":\"x\",\"costCoin\":-9}]}"),
        std::string("9999-12-31 23:59:59"),
    };
    return values;
}

// Texts are put in quotes, so a failure message tells the text "-5" from the number -5.
std::string describe(const StoredValue& v) {
    return std::holds_alternative<int>(v) ? std::to_string(std::get<int>(v)) : "\"" + std::get<std::string>(v) + "\"";
}

// One Inspection is handed to each enabled component in turn, so the result describes the object
// as a whole. Disabled components are passed over.
eng::Inspection inspect(const eng::GameObject& o) {
    eng::Inspection in;
    for (const auto& c : o.components())
        if (const auto* i = dynamic_cast<const eng::Inspectable*>(c.get()))
            if (c->enabled()) i->inspect(in);
    return in;
}

// Walks up to the root and puts each name in front, giving for example "/Canvas/txtCoin". The
// leading slash has to come off again before findPath.
std::string pathOf(const eng::GameObject* o) {
    std::string path;
    for (; o; o = o->parent()) path = "/" + o->name() + path;
    return path;
}

// The two fields are judged differently: faults are wrong in themselves, while texts mean
// something only when compared with the visit made with sound values.
struct Visit {
    std::set<std::string> texts;  // shown objects with a text that is not blank
    std::vector<std::string> faults;
};

// One scene after it has settled: what it shows and what is wrong with it.
Visit visit(Game& g, const std::string& scene) {
    Visit v;
    g.run({{"cmd", "load"}, {"scene", scene}});
    g.t.seconds(1.5);
    // A scene that sends the player elsewhere during the 1.5 seconds is a fault; the checks below
    // would then be looking at another scene.
    if (g.t.engine.scenes().activeName() != scene) v.faults.push_back("left for " + g.t.engine.scenes().activeName());
    const eng::Resources& res = g.t.engine.resources();
    for (eng::GameObject* o : g.t.engine.scenes().allObjects(false)) {
        const eng::Inspection in = inspect(*o);
        if (in.text && !in.text->empty()) v.texts.insert(pathOf(o));
        // An empty sprite name counts as no picture at all, so only a name that leads to no file
        // is reported.
        if (in.sprite && !in.sprite->empty() && !res.spriteFile(*in.sprite))
            v.faults.push_back(pathOf(o) + " draws \"" + *in.sprite + "\", not among the assets");
        if ((o->name() == "txtCoin" || o->name() == "txtCrystall" || o->name() == "txtExp") && in.text &&
            !in.text->empty() && in.text->front() == '-')
            v.faults.push_back(pathOf(o) + " shows " + *in.text);
    }
    // The start page reads no totals; every other scene holds them in range as it reads them.
    if (scene == "StartScene") return v;
    // Looks at the store itself, as a label could hide a negative total that is still stored.
    for (const char* total : {"Coin", "Crystall", "Experience"})
        if (g.store().getInt(total) < 0) v.faults.push_back(std::string(total) + " stored negative");
    return v;
}

TEST(OddStoredValues, EveryScenePlaysOnWithSoundTextsPicturesAndTotals) {
    Game g("odd-values", "en");
    g.play();
    g.run({{"cmd", "press"}, {"op", "closePanelStartGame"}});
    g.t.frames(2);
    // A copy taken before any scene is visited, so what the visits write later can't change the
    // values each pass starts from.
    const std::map<std::string, StoredValue> sound = g.store().all();

    const std::vector<std::string> scenes = g.t.engine.scenes().sceneNames();
    std::map<std::string, std::set<std::string>> shownWith;  // per scene, the texts shown with sound values
    // This first round sets the measure: it must be free of faults, and the texts it finds are the
    // ones no odd value may blank.
    for (const std::string& scene : scenes) {
        const Visit v = visit(g, scene);
        EXPECT_TRUE(v.faults.empty()) << scene << ": " << (v.faults.empty() ? "" : v.faults.front());
        shownWith[scene] = v.texts;
    }

    for (const KeyGroup& group : keyGroups()) {
        for (const StoredValue& value : oddValues()) {
            // Starts each pass from nothing but the sound values; otherwise odd values from the
            // last pass, or keys that scenes wrote during it, would leak into this one.
            g.store().deleteAll();
            for (const auto& [key, v] : sound)
                std::visit([&, &key = key](const auto& x) {
                    // The branch is chosen at compile time because x is either an int or a string
                    // here, and the call for the other type wouldn't compile.
                    if constexpr (std::is_same_v<std::decay_t<decltype(x)>, int>) g.store().setInt(key, x);
                    else g.store().setString(key, x);
                }, v);
            for (const std::string& key : group.keys) {
                // The odd value decides the type, not the key, so a key that normally holds a
                // number also gets texts, and the other way round.
                if (std::holds_alternative<int>(value)) g.store().setInt(key, std::get<int>(value));
                else g.store().setString(key, std::get<std::string>(value));
            }
            // The store isn't reset between scenes, so what one scene writes back is what the next
            // one reads. A failure may therefore depend on the scenes visited before it.
            for (const std::string& scene : scenes) {
                const std::string what = std::string(group.name) + " = " + describe(value) + " in " + scene;
                Visit v = visit(g, scene);
                for (const std::string& fault : v.faults)
                    ADD_FAILURE() << what << ": " << fault;
                for (const std::string& path : shownWith[scene]) {
                    const eng::GameObject* o = g.t.engine.scenes().findPath(path.substr(1));
                    // An object that is missing or hidden with the odd value is no fault; only one
                    // that still stands in the scene without its text is.
                    if (o && o->activeInHierarchy() && !v.texts.count(path))
                        ADD_FAILURE() << what << ": " << path << " blank";
                }
            }
        }
    }
}

}  // namespace
