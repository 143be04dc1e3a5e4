// The commands that find, check and scroll objects.
#include <cmath>

#include "platform/core/scene.h"
#include "platform/driver/driver.h"
#include "platform/driver/driver_support.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/store/store.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"

namespace eng {

using nlohmann::json;
using driver::fail;

namespace {
const Rect kDesignScreen{0, 0, kDesignWidth, kDesignHeight};

// The scroll view that moves the object: its own, or the nearest above it.
ScrollView* listOf(GameObject& o) {
    // A disabled scroll view is passed over, and the search goes on above it.
    for (GameObject* p = &o; p; p = p->parent())
        if (auto* v = p->get<ScrollView>(); v && v->enabled()) return v;
    return nullptr;
}

}  // namespace

// The components fill one shared Inspection in their order; a field that none of them sets stays
// empty.
Inspection driver::inspectAll(const GameObject& o) {
    Inspection in;
    for (auto& c : o.components())
        if (auto* i = dynamic_cast<const Inspectable*>(c.get()))
            if (c->enabled()) i->inspect(in);
    return in;
}

json Driver::describe(GameObject& o) const {
    Inspection in = driver::inspectAll(o);
    Vec3 w = o.worldPosition();
    Vec2 s = worldToScreen(engine_, w.xy());
    bool visible = o.activeInHierarchy();
    if (canvasOf(o)) {
        // An interface element is where its rectangle is, scrolled out of its list's view or not.
        s = screenRect(o).centre();
        // Any part on the screen is enough here, while an object outside a canvas is judged by its
        // position alone, however large its picture is.
        visible = visible && uiVisibleRect(o) && intersect(*uiVisibleRect(o), kDesignScreen);
    } else {
        visible = visible && kDesignScreen.contains(s);
    }
    json j = {{"path", o.path()},   {"name", o.name()},  {"tag", o.tag()},          {"active", o.activeInHierarchy()},
              {"world", {w.x, w.y}}, {"rotation", o.worldRotation()}, {"screen", {s.x, s.y}}, {"visible", visible}};
    // These keys are present even when nothing is known, as null, so expectObject() can compare
    // them and a command can expect null.
    j["interactable"] = in.interactable ? json(*in.interactable) : json(nullptr);
    j["sprite"] = in.sprite ? json(*in.sprite) : json(nullptr);
    j["color"] = in.color ? json::array({in.color->r, in.color->g, in.color->b, in.color->a}) : json(nullptr);
    j["text"] = in.text ? json(*in.text) : json(nullptr);
    j["fill"] = in.fill ? json(*in.fill) : json(nullptr);
    j["op"] = in.op ? json(*in.op) : json(nullptr);
    return j;
}

// A path wins over the other fields and gives at most one object. Otherwise name and tag must both
// match where given, and with neither of them nothing is filtered out.
std::vector<GameObject*> Driver::select(const json& cmd) const {
    auto& sm = engine_.scenes();
    if (cmd.contains("path")) {
        GameObject* o = sm.findPath(cmd["path"].get<std::string>());
        // A destroyed object can stay in the scene until the engine flushes it at the end of the
        // frame, so it is filtered out here.
        return o && !o->destroyed() ? std::vector<GameObject*>{o} : std::vector<GameObject*>{};
    }
    std::vector<GameObject*> out;
    for (GameObject* o : sm.allObjects(true)) {
        if (cmd.contains("name") && o->name() != cmd["name"].get<std::string>()) continue;
        if (cmd.contains("tag") && o->tag() != cmd["tag"].get<std::string>()) continue;
        out.push_back(o);
    }
    return out;
}

json Driver::onFind(const json& cmd) {
    json list = json::array();
    // No match is an empty list and still ok, unlike in onExpect() and onTap().
    for (GameObject* o : select(cmd)) list.push_back(describe(*o));
    return {{"ok", true}, {"objects", list}};
}

json Driver::onExpect(const json& cmd) {
    // One kind of check per command: the scene first, then a stored key, then an object.
    if (cmd.contains("scene")) {
        std::string want = cmd["scene"], have = engine_.scenes().activeName();
        return want == have ? json{{"ok", true}} : fail("scene is \"" + have + "\", expected \"" + want + "\"");
    }
    return cmd.contains("key") ? expectKey(cmd) : expectObject(cmd);
}

json Driver::expectKey(const json& cmd) const {
    auto& store = engine_.store();
    std::string key = cmd["key"];
    // A command without "value" throws here and is answered by handle().
    const json& want = cmd.at("value");
    // Expecting null is how a command checks that a key is absent.
    if (!store.has(key)) return want.is_null() ? json{{"ok", true}} : fail("key \"" + key + "\" is missing");
    const auto& v = store.all().at(key);
    json have = std::holds_alternative<int>(v) ? json(std::get<int>(v)) : json(std::get<std::string>(v));
    // Types count: a stored 5 equals the number 5 but not the text "5".
    if (have == want) return {{"ok", true}};
    return fail("key \"" + key + "\" is " + have.dump() + ", expected " + want.dump());
}

json Driver::expectObject(const json& cmd) const {
    auto objs = select(cmd);
    if (objs.empty()) return driver::noMatch(cmd);
    // Only the first match is checked, and a command with none of the fields below passes as soon
    // as an object matches.
    json d = describe(*objs.front());
    for (const char* field : {"text", "sprite", "active", "fill"}) {
        if (!cmd.contains(field)) continue;
        // Two numeric fills are compared with a tolerance, as a computed fraction rarely equals
        // the decimal written in a command: against 0.75, 0.7504 passes and 0.752 fails.
        bool same = std::string(field) == "fill" && d[field].is_number() && cmd[field].is_number()
                        ? std::fabs(d[field].get<double>() - cmd[field].get<double>()) < 1e-3
                        : d[field] == cmd[field];
        if (!same) return fail(std::string(field) + " of \"" + d["path"].get<std::string>() + "\" is " + d[field].dump() +
                               ", expected " + cmd[field].dump());
    }
    return {{"ok", true}};
}

json Driver::onScroll(const json& cmd) {
    auto objs = select(cmd);
    if (objs.empty()) return driver::noMatch(cmd);
    if (!cmd.contains("distance")) return fail("scroll needs a distance in design pixels");
    GameObject& o = *objs.front();
    ScrollView* list = listOf(o);
    if (!list || !list->content) return fail("\"" + o.path() + "\" is not in a scrolling list");
    if (!list->object().activeInHierarchy()) return fail("\"" + list->object().path() + "\" is hidden");
    const json& d = cmd["distance"];
    Vec2 drag;
    // A single number drags along x only when the list scrolls horizontally and not vertically; a
    // list with both takes it along y.
    if (d.is_number()) drag = list->horizontal && !list->vertical ? Vec2{d.get<float>(), 0} : Vec2{0, d.get<float>()};
    else if (d.is_array() && d.size() == 2 && d[0].is_number() && d[1].is_number())
        drag = {d[0].get<float>(), d[1].get<float>()};
    else return fail("distance must be a number or [x, y]");
    // Measured before and after the scroll, so the answer gives how far the content went, which
    // need not be the distance asked for.
    Vec2 before = screenRect(*list->content).centre();
    list->scrollBy(drag);
    Vec2 after = screenRect(*list->content).centre();
    return {{"ok", true}, {"list", list->object().path()}, {"moved", {after.x - before.x, after.y - before.y}}};
}

}  // namespace eng
