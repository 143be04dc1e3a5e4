// The start panel of every mini-game leaves the game's own buttons clear: its Exit pill stands on
// none of the buttons drawn in the game.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/game_fixture.h"

namespace {

bool under(const eng::GameObject& o, const eng::GameObject& root) {
    for (const eng::GameObject* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

// A button the player sees (not an invisible tap area over the game).
bool drawn(const eng::GameObject& o) {
    const auto* image = o.get<eng::Image>();
    return image && !image->sprite.empty();
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(StartPanelLayout, TheExitPillCoversNoButtonOfTheGame) {
    testing_support::Game g("start-layout", "en");
    g.play();
    for (const char* scene : {"Rings", "Para", "Lift", "Parashut", "Duhi", "Fotoset"}) {
        SCOPED_TRACE(scene);
        g.run({{"cmd", "load"}, {"scene", scene}});
        g.t.seconds(1);
        auto& scenes = g.t.engine.scenes();
        eng::GameObject* exit = scenes.find("btnExitStart");
        ASSERT_NE(exit, nullptr);
        const eng::GameObject* panels = exit;
        while (panels->parent()) panels = panels->parent();
        const eng::Rect pill = eng::screenRect(*exit);
        for (eng::GameObject* o : scenes.allObjects(false)) {
            if (o->get<eng::Button>() && drawn(*o) && !under(*o, *panels)) {
                EXPECT_FALSE(overlap(pill, eng::screenRect(*o))) << o->path();
            }
        }
    }
}

}  // namespace
