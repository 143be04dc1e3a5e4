// Every scene, visited as the player would reach it, names only pictures that are among the assets: the
// sprites and images of every object (hidden ones too), the pictures its animations swap in and the
// particles it emits. A missing picture would draw nothing, so each failure names the object and path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/ui/image.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::Game;

// The pictures one object names, with what names them.
std::vector<std::pair<std::string, std::string>> picturesOf(const eng::GameObject& o) {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto* s : o.getAll<eng::SpriteRenderer>()) out.emplace_back("sprite", s->sprite);
    for (auto* i : o.getAll<eng::Image>()) out.emplace_back("image", i->sprite);
    for (auto* p : o.getAll<eng::ParticleSystem>()) out.emplace_back("particles", p->sprite);
    for (auto* a : o.getAll<eng::Animator>())
        for (const eng::AnimationClip* clip : a->clips())
            for (const eng::SpriteTrack& track : clip->sprites)
                for (const eng::SpriteKey& key : track.keys) out.emplace_back("clip " + clip->name, key.sprite);
    return out;
}

TEST(ScenePictures, EverySceneNamesOnlyPicturesAmongTheAssets) {
    Game g("scene-pictures", "en");
    g.play();
    const eng::Resources& res = g.t.engine.resources();
    const std::vector<std::string> scenes = g.t.engine.scenes().sceneNames();
    ASSERT_GE(scenes.size(), 10u);
    for (const std::string& scene : scenes) {
        g.run({{"cmd", "load"}, {"scene", scene}});
        g.t.seconds(1.5);
        size_t named = 0;
        for (eng::GameObject* o : g.t.engine.scenes().allObjects(true))
            for (const auto& [what, picture] : picturesOf(*o)) {
                if (picture.empty()) continue;  // no picture: a plain box or a round dot
                ++named;
                EXPECT_TRUE(res.spriteFile(picture))
                    << scene << ": " << o->path() << " " << what << " names \"" << picture << "\"";
            }
        EXPECT_GT(named, 0u) << scene << " shows no pictures";
    }
}

}  // namespace
