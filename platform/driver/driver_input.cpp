// The commands that press, point and type through the game's normal input path.
#include <array>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/driver/driver.h"
#include "platform/driver/driver_support.h"
#include "platform/engine/engine.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace eng {

using nlohmann::json;
using driver::fail;

namespace {
// A press on a child counts as one on the object, so the walk goes up from what was hit; a null
// hit gives false.
bool within(const GameObject* hit, const GameObject& o) {
    for (const GameObject* p = hit; p; p = p->parent())
        if (p == &o) return true;
    return false;
}

struct KeyName {
    std::string_view name;
    Key key;
};
constexpr std::array<KeyName, 4> kKeys{{{"left", Key::Left}, {"right", Key::Right}, {"space", Key::Space}, {"back", Key::Back}}};
}  // namespace

// Tries a grid of 33 by 33 points over the object's touch area and keeps the one nearest the
// centre whose topmost hit is the object or something below it in the tree. An uncovered gap
// narrower than a grid step can be missed.
std::optional<Vec2> Driver::tapPoint(GameObject& o) const {
    if (!o.activeInHierarchy()) return std::nullopt;
    Rect area;
    if (auto r = uiScreenRect(o)) {
        area = *r;
    } else if (auto w = touchWorldRect(o)) {
        Vec2 a = worldToScreen(engine_, {w->x, w->y}), b = worldToScreen(engine_, {w->x + w->w, w->y + w->h});
        // The corners may swap order on the way to the screen, so the smaller values become the
        // origin and the sizes are made positive.
        area = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    } else {
        return std::nullopt;
    }
    Vec2 c = area.centre();
    std::optional<Vec2> best;
    float bestDist = 1e30f;
    // Even, so that step 16 falls on the centre: an area from x 100, 64 wide, is tried at 100, 102
    // and on to 164, with 132 in the middle.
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
    Inspection in = driver::inspectAll(o);
    // An object that says nothing about being interactable is let through; only an explicit no
    // stops it.
    if (in.interactable && !*in.interactable) return fail("\"" + o.path() + "\" is not interactable");
    auto p = tapPoint(o);
    if (!p) return fail("\"" + o.path() + "\" is covered everywhere or has no touch area");
    if (!press) return {{"ok", true}, {"screen", {p->x, p->y}}};
    engine_.input().pointerDown(*p);
    // A frame runs between press and release, so the game sees each. The release uses the same
    // point even if the object has moved.
    step(1);
    engine_.input().pointerUp(*p);
    step(1);
    return {{"ok", true}, {"screen", {p->x, p->y}}, {"time", engine_.gameTime()}};
}

json Driver::onTap(const json& cmd) {
    auto objs = select(cmd);
    if (objs.empty()) return driver::noMatch(cmd);
    // With every match hidden the first is kept, and tapObject() answers that it is hidden.
    GameObject* pick = objs.front();
    for (GameObject* o : objs)
        if (o->activeInHierarchy()) {
            pick = o;
            break;
        }
    return tapObject(*pick, !cmd.value("dry", false));
}

json Driver::onPress(const json& cmd) {
    std::string op = cmd.value("op", "");
    std::vector<GameObject*> shown;
    for (GameObject* o : engine_.scenes().allObjects(false)) {
        Inspection in = driver::inspectAll(*o);
        // Stricter than tapObject(): the object must say that it is interactable.
        if (in.op && *in.op == op && in.interactable && *in.interactable) shown.push_back(o);
    }
    if (shown.empty()) return fail("no shown, interactable button calls \"" + op + "\"");
    bool press = !cmd.value("dry", false);
    if (shown.size() > 1) {
        // Prefer the one a press can reach.
        for (GameObject* o : shown)
            if (tapPoint(*o)) return tapObject(*o, press);
    }
    // When none of several can be reached, the first one gives the failure its reason.
    return tapObject(*shown.front(), press);
}

json Driver::onPointer(const json& cmd) {
    Vec2 p;
    if (cmd.contains("world")) p = worldToScreen(engine_, {cmd["world"].at(0).get<float>(), cmd["world"].at(1).get<float>()});
    else p = {cmd.at("screen").at(0).get<float>(), cmd.at("screen").at(1).get<float>()};
    // No frame runs here; a drag is built from down, move and up commands with steps between them.
    std::string action = cmd.value("action", "");
    if (action == "down") engine_.input().pointerDown(p);
    else if (action == "move") engine_.input().pointerMove(p);
    else if (action == "up") engine_.input().pointerUp(p);
    else return fail("pointer action must be down, move or up");
    return {{"ok", true}};
}

json Driver::onKey(const json& cmd) {
    std::string k = cmd.value("key", ""), action = cmd.value("action", "tap");
    const KeyName* named = nullptr;
    for (const KeyName& n : kKeys)
        if (n.name == k) named = &n;
    if (!named) return fail("unknown key \"" + k + "\"");
    // A tap is down, a frame, up, a frame. Down or up alone runs no frame, so a key can be held
    // over later steps.
    if (action == "down" || action == "tap") engine_.input().key(named->key, true);
    if (action == "tap") step(1);
    if (action == "up" || action == "tap") engine_.input().key(named->key, false);
    if (action == "tap") step(1);
    return {{"ok", true}};
}

}  // namespace eng
