// In Rings the girl stands in view under the start and pause windows: no window of those panels
// covers her face, before a run (and after one, the same window with the lock countdown) or paused.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/game_fixture.h"

namespace {

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Her head from the crown to the chin, ear to ear, on the doll's 512 x 1024 canvas drawn 4.3 units tall.
eng::Rect headRect(testing_support::Game& g) {
    const eng::GameObject* girl = g.t.engine.scenes().find("Girl");
    EXPECT_NE(girl, nullptr);
    const eng::Vec3 at = girl ? girl->worldPosition() : eng::Vec3{};
    const float unit = 4.3f / 1024;
    auto canvas = [&](float x, float y) {
        return eng::worldToScreen(g.t.engine, {at.x + (x - 256) * unit, at.y + (512 - y) * unit});
    };
    const eng::Vec2 topLeft = canvas(164, 95), bottomRight = canvas(348, 300);
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// Every drawn picture of an open panel that covers her head, full-screen dims aside.
std::string covering(testing_support::Game& g, const eng::Rect& head) {
    std::string found;
    const eng::GameObject* canvas = g.t.engine.scenes().find("PanelCanvas");
    for (eng::GameObject* o : g.t.engine.scenes().allObjects(false)) {
        const auto* image = o->get<eng::Image>();
        if (!image || image->sprite.empty() || !o->activeInHierarchy()) continue;
        bool onPanels = false;
        for (const eng::GameObject* p = o; p; p = p->parent()) onPanels |= p == canvas;
        const eng::Rect r = eng::screenRect(*o);
        if (onPanels && r.w < 1000 && overlap(r, head)) found += o->path() + " ";
    }
    return found;
}

TEST(RingsPanelLayout, TheStartAndPauseWindowsLeaveHerHeadInView) {
    testing_support::Game g("rings-panels", "en");
    g.play();
    g.run({{"cmd", "load"}, {"scene", "Rings"}});
    g.t.seconds(1);
    const eng::Rect head = headRect(g);
    EXPECT_EQ(covering(g, head), "") << "start";

    g.run({{"cmd", "press"}, {"op", "startGame"}});
    g.t.seconds(1);
    g.run({{"cmd", "press"}, {"op", "pause"}});
    g.t.seconds(1);
    EXPECT_EQ(covering(g, head), "") << "paused";

}

}  // namespace
