#include "core/progress/scene_progression.h"

namespace pirouelle {

namespace {
SceneProgression playScene(std::string scene, std::array<int, 5> award, double firstWait, double secondWait,
                           double lastWait) {
    SceneProgression p;
    p.scene = std::move(scene);
    p.listExpCount = award;
    p.firstWait = firstWait;
    p.secondWait = secondWait;
    p.finalSound = "finalSound";
    p.levelChangeWaits = {0.8, 1.2, 1.2, 1.2, lastWait};
    p.lastStep = LastStep::AfterRunPanels;
    return p;
}

SceneProgression shower() {
    SceneProgression p;
    p.scene = "Shower";
    p.listExpCount = {3, 5, 8, 10, 15};
    p.coinsFirst = std::array<int, 5>{5, 10, 15, 20, 30};
    p.firstWait = 1.2;
    p.coinWait = 1.0;
    p.barUpdate = BarUpdate::Add;
    p.finalSound = "winner";
    p.levelChangeWaits = {0.8, 0.8, 0.6, 0.8};
    p.lastStep = LastStep::Nothing;
    return p;
}

SceneProgression hub() {
    SceneProgression p;
    p.scene = "Main";
    p.barUpdate = BarUpdate::Add;
    p.finalSound = "winner";
    p.levelChangeWaits = {0.8, 1.2, 0.6, 1.2, 0.85};
    p.lastStep = LastStep::RebuildWardrobe;
    return p;
}
}  // namespace

namespace scene_progression {
const SceneProgression Rings = playScene("Rings", {8, 10, 15, 18, 22}, 0.1, 1.7, 0.9);
const SceneProgression Para = playScene("Para", {3, 5, 8, 10, 15}, 0.1, 1.7, 0.9);
const SceneProgression Lift = playScene("Lift", {7, 10, 12, 15, 20}, 0.1, 1.7, 1.2);
const SceneProgression Parashut = playScene("Parashut", {7, 10, 15, 20, 30}, 0.1, 1.7, 1.2);
const SceneProgression Fotoset = playScene("Fotoset", {5, 8, 10, 12, 15}, 0.15, 1.8, 0.9);
const SceneProgression Duhi = playScene("Duhi", {5, 8, 10, 12, 15}, 1.2, 1.7, 0.9);
const SceneProgression Shower = shower();
const SceneProgression Main = hub();
}  // namespace scene_progression

const SceneProgression* sceneProgression(std::string_view scene) {
    using namespace scene_progression;
    for (const SceneProgression* p : {&Rings, &Para, &Lift, &Parashut, &Fotoset, &Duhi, &Shower, &Main})
        if (p->scene == scene) return p;
    return nullptr;
}

}  // namespace pirouelle
