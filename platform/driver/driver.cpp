#include "platform/driver/driver.h"

#include <cmath>

#include "platform/ads/ad_network.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/inspect.h"
#include "platform/core/scene.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"

namespace eng {

using nlohmann::json;

namespace {
json fail(const std::string& why) { return {{"ok", false}, {"error", why}}; }

const Rect kDesignScreen{0, 0, kDesignWidth, kDesignHeight};

// The scroll view that moves the object: its own, or the nearest above it.
ScrollView* listOf(GameObject& o) {
    for (GameObject* p = &o; p; p = p->parent())
        if (auto* v = p->get<ScrollView>(); v && v->enabled()) return v;
    return nullptr;
}

Inspection inspectAll(const GameObject& o) {
    Inspection in;
    for (auto& c : o.components())
        if (auto* i = dynamic_cast<const Inspectable*>(c.get()))
            if (c->enabled()) i->inspect(in);
    return in;
}

bool within(const GameObject* hit, const GameObject& o) {
    for (const GameObject* p = hit; p; p = p->parent())
        if (p == &o) return true;
    return false;
}
}  // namespace

std::string Driver::handle(const std::string& line) {
    json answer;
    try {
        answer = run(json::parse(line));
    } catch (const std::exception& e) {
        answer = fail(std::string("bad command: ") + e.what());
    }
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

void Driver::step(int frames) {
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) engine_.runFrame(kFrame);
}

json Driver::describe(GameObject& o) const {
    Inspection in = inspectAll(o);
    Vec3 w = o.worldPosition();
    Vec2 s = worldToScreen(engine_, w.xy());
    bool visible = o.activeInHierarchy();
    if (canvasOf(o)) {
        // An interface element is where its rectangle is, scrolled out of its list's view or not.
        s = screenRect(o).centre();
        visible = visible && uiVisibleRect(o) && intersect(*uiVisibleRect(o), kDesignScreen);
    } else {
        visible = visible && kDesignScreen.contains(s);
    }
    json j = {{"path", o.path()},   {"name", o.name()},  {"tag", o.tag()},          {"active", o.activeInHierarchy()},
              {"world", {w.x, w.y}}, {"rotation", o.worldRotation()}, {"screen", {s.x, s.y}}, {"visible", visible}};
    j["interactable"] = in.interactable ? json(*in.interactable) : json(nullptr);
    j["sprite"] = in.sprite ? json(*in.sprite) : json(nullptr);
    j["color"] = in.color ? json::array({in.color->r, in.color->g, in.color->b, in.color->a}) : json(nullptr);
    j["text"] = in.text ? json(*in.text) : json(nullptr);
    j["fill"] = in.fill ? json(*in.fill) : json(nullptr);
    j["op"] = in.op ? json(*in.op) : json(nullptr);
    return j;
}

std::vector<GameObject*> Driver::select(const json& cmd) const {
    auto& sm = engine_.scenes();
    if (cmd.contains("path")) {
        GameObject* o = sm.findPath(cmd["path"].get<std::string>());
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

std::optional<Vec2> Driver::tapPoint(GameObject& o) const {
    if (!o.activeInHierarchy()) return std::nullopt;
    Rect area;
    if (auto r = uiScreenRect(o)) {
        area = *r;
    } else if (auto w = touchWorldRect(o)) {
        Vec2 a = worldToScreen(engine_, {w->x, w->y}), b = worldToScreen(engine_, {w->x + w->w, w->y + w->h});
        area = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    } else {
        return std::nullopt;
    }
    Vec2 c = area.centre();
    std::optional<Vec2> best;
    float bestDist = 1e30f;
    const int n = 32;
    for (int iy = 0; iy <= n; ++iy)
        for (int ix = 0; ix <= n; ++ix) {
            Vec2 p{area.x + area.w * (float(ix) + 0.0f) / n, area.y + area.h * float(iy) / n};
            if (p.x < 0 || p.y < 0 || p.x > kDesignWidth || p.y > kDesignHeight) continue;
            float d = (p - c).length();
            if (d >= bestDist) continue;
            if (within(engine_.input().topmostAt(p), o)) {
                best = p;
                bestDist = d;
            }
        }
    return best;
}

json Driver::tapObject(GameObject& o, bool press) {
    if (!o.activeInHierarchy()) return fail("\"" + o.path() + "\" is hidden");
    Inspection in = inspectAll(o);
    if (in.interactable && !*in.interactable) return fail("\"" + o.path() + "\" is not interactable");
    auto p = tapPoint(o);
    if (!p) return fail("\"" + o.path() + "\" is covered everywhere or has no touch area");
    if (!press) return {{"ok", true}, {"screen", {p->x, p->y}}};
    engine_.input().pointerDown(*p);
    step(1);
    engine_.input().pointerUp(*p);
    step(1);
    return {{"ok", true}, {"screen", {p->x, p->y}}, {"time", engine_.gameTime()}};
}

json Driver::expect(const json& cmd) {
    auto& store = engine_.store();
    if (cmd.contains("scene")) {
        std::string want = cmd["scene"], have = engine_.scenes().activeName();
        return want == have ? json{{"ok", true}} : fail("scene is \"" + have + "\", expected \"" + want + "\"");
    }
    if (cmd.contains("key")) {
        std::string key = cmd["key"];
        if (!store.has(key)) return cmd["value"].is_null() ? json{{"ok", true}} : fail("key \"" + key + "\" is missing");
        const auto& v = store.all().at(key);
        json have = std::holds_alternative<int>(v) ? json(std::get<int>(v)) : json(std::get<std::string>(v));
        if (have == cmd["value"]) return {{"ok", true}};
        return fail("key \"" + key + "\" is " + have.dump() + ", expected " + cmd["value"].dump());
    }
    auto objs = select(cmd);
    if (objs.empty()) return fail("no object matches " + cmd.dump());
    json d = describe(*objs.front());
    for (const char* field : {"text", "sprite", "active", "fill"}) {
        if (!cmd.contains(field)) continue;
        bool same = std::string(field) == "fill" && d[field].is_number() && cmd[field].is_number()
                        ? std::fabs(d[field].get<double>() - cmd[field].get<double>()) < 1e-3
                        : d[field] == cmd[field];
        if (!same) return fail(std::string(field) + " of \"" + d["path"].get<std::string>() + "\" is " + d[field].dump() +
                               ", expected " + cmd[field].dump());
    }
    return {{"ok", true}};
}

json Driver::scroll(const json& cmd) {
    auto objs = select(cmd);
    if (objs.empty()) return fail("no object matches " + cmd.dump());
    if (!cmd.contains("distance")) return fail("scroll needs a distance in design pixels");
    GameObject& o = *objs.front();
    ScrollView* list = listOf(o);
    if (!list || !list->content) return fail("\"" + o.path() + "\" is not in a scrolling list");
    if (!list->object().activeInHierarchy()) return fail("\"" + list->object().path() + "\" is hidden");
    const json& d = cmd["distance"];
    Vec2 drag;
    if (d.is_number()) drag = list->horizontal && !list->vertical ? Vec2{d.get<float>(), 0} : Vec2{0, d.get<float>()};
    else if (d.is_array() && d.size() == 2 && d[0].is_number() && d[1].is_number())
        drag = {d[0].get<float>(), d[1].get<float>()};
    else return fail("distance must be a number or [x, y]");
    Vec2 before = screenRect(*list->content).centre();
    list->scrollBy(drag);
    Vec2 after = screenRect(*list->content).centre();
    return {{"ok", true}, {"list", list->object().path()}, {"moved", {after.x - before.x, after.y - before.y}}};
}

json Driver::run(const json& cmd) {
    const std::string name = cmd.value("cmd", "");
    auto& sm = engine_.scenes();
    if (name == "scene") return {{"ok", true}, {"scene", sm.activeName()}};
    if (name == "step") {
        int frames = cmd.contains("frames") ? cmd["frames"].get<int>()
                                            : int(std::lround(cmd.value("seconds", 0.0) / kFrame));
        if (frames < 0) return fail("frames must not be negative");
        step(frames);
        return {{"ok", true}, {"time", engine_.gameTime()}};
    }
    if (name == "load") {
        if (!sm.load(cmd.value("scene", ""))) return fail("no scene \"" + cmd.value("scene", "") + "\"");
        sm.applyPendingLoad();
        engine_.store().commit();
        return {{"ok", true}, {"scene", sm.activeName()}};
    }
    if (name == "find") {
        json list = json::array();
        for (GameObject* o : select(cmd)) list.push_back(describe(*o));
        return {{"ok", true}, {"objects", list}};
    }
    if (name == "tap") {
        auto objs = select(cmd);
        if (objs.empty()) return fail("no object matches " + cmd.dump());
        GameObject* pick = objs.front();
        for (GameObject* o : objs)
            if (o->activeInHierarchy()) {
                pick = o;
                break;
            }
        return tapObject(*pick, !cmd.value("dry", false));
    }
    if (name == "press") {
        std::string op = cmd.value("op", "");
        std::vector<GameObject*> shown;
        for (GameObject* o : sm.allObjects(false)) {
            Inspection in = inspectAll(*o);
            if (in.op && *in.op == op && in.interactable && *in.interactable) shown.push_back(o);
        }
        if (shown.empty()) return fail("no shown, interactable button calls \"" + op + "\"");
        if (shown.size() > 1) {
            // Prefer the one a press can reach.
            for (GameObject* o : shown)
                if (tapPoint(*o)) return tapObject(*o, !cmd.value("dry", false));
        }
        return tapObject(*shown.front(), !cmd.value("dry", false));
    }
    if (name == "pointer") {
        Vec2 p;
        if (cmd.contains("world")) p = worldToScreen(engine_, {cmd["world"][0].get<float>(), cmd["world"][1].get<float>()});
        else p = {cmd["screen"][0].get<float>(), cmd["screen"][1].get<float>()};
        std::string action = cmd.value("action", "");
        if (action == "down") engine_.input().pointerDown(p);
        else if (action == "move") engine_.input().pointerMove(p);
        else if (action == "up") engine_.input().pointerUp(p);
        else return fail("pointer action must be down, move or up");
        return {{"ok", true}};
    }
    if (name == "key") {
        std::string k = cmd.value("key", ""), action = cmd.value("action", "tap");
        Key key;
        if (k == "left") key = Key::Left;
        else if (k == "right") key = Key::Right;
        else if (k == "space") key = Key::Space;
        else if (k == "back") key = Key::Back;
        else return fail("unknown key \"" + k + "\"");
        if (action == "down" || action == "tap") engine_.input().key(key, true);
        if (action == "tap") step(1);
        if (action == "up" || action == "tap") engine_.input().key(key, false);
        if (action == "tap") step(1);
        return {{"ok", true}};
    }
    if (name == "clock") {
        if (cmd.contains("advance")) engine_.clock().advance(cmd["advance"].get<double>());
        return {{"ok", true}, {"now", engine_.clock().nowText()}};
    }
    if (name == "store") {
        auto& store = engine_.store();
        if (cmd.contains("set"))
            for (auto& [k, v] : cmd["set"].items()) {
                if (v.is_number_integer()) store.setInt(k, v.get<int>());
                else if (v.is_string()) store.setString(k, v.get<std::string>());
                else return fail("value of \"" + k + "\" must be an integer or a text");
            }
        if (cmd.contains("delete"))
            for (auto& k : cmd["delete"]) store.remove(k.get<std::string>());
        store.commit();
        json keys = json::object();
        for (auto& [k, v] : store.all())
            keys[k] = std::holds_alternative<int>(v) ? json(std::get<int>(v)) : json(std::get<std::string>(v));
        return {{"ok", true}, {"keys", keys}};
    }
    if (name == "ads") {
        std::string mode = cmd.value("mode", "");
        if (mode == "fill") engine_.ads().setFill(AdFill::All);
        else if (mode == "none") engine_.ads().setFill(AdFill::None);
        else if (mode.rfind("share:", 0) == 0) engine_.ads().setFill(AdFill::Share, std::stod(mode.substr(6)));
        else if (!mode.empty()) return fail("ads mode must be fill, none or share:P");
        if (cmd.value("close", false)) engine_.ads().closeCurrent();
        return {{"ok", true},
                {"showing", engine_.ads().showing()},
                {"banner", engine_.ads().bannerShown()},
                {"requests", engine_.ads().requestCount()}};
    }
    if (name == "screenshot") {
        std::string file = cmd.value("file", "");
        if (file.empty() || !engine_.renderer().screenshot(file)) return fail("could not write \"" + file + "\"");
        return {{"ok", true}, {"file", file}};
    }
    if (name == "expect") return expect(cmd);
    if (name == "scroll") return scroll(cmd);
    if (name == "audio") {
        json playing = json::array();
        for (auto& p : engine_.audio().takePlayed())
            playing.push_back({{"clip", p.clip}, {"source", p.source}, {"pitch", p.pitch}});
        return {{"ok", true},
                {"playing", playing},
                {"volumes",
                 {{"MusicVolume", engine_.audio().parameter("MusicVolume")},
                  {"SoundVolume", engine_.audio().parameter("SoundVolume")}}}};
    }
    if (name == "quit") {
        quit_ = true;
        engine_.requestQuit();
        return {{"ok", true}};
    }
    return fail("unknown command \"" + name + "\"");
}

}  // namespace eng
