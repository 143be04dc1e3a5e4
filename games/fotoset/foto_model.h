#pragma once
// The photo shoot: cameras are thrown up from below the screen and fall back; a tap takes the photo,
// a camera that drops out costs one of three lives. From the seventh photo on bombs fly too, and a
// tapped bomb ends the run. The level's number of photos wins it: lights, judges' stars, the winner
// panel.
#include <array>
#include <string>
#include <vector>

#include "frame/run_frame.h"
#include "platform/core/scene.h"

namespace pirouelle {

class GirlPose;

class FotoModel : public RunFrame {
public:
    FotoModel();

    // The run.
    int count = 0;      // photos taken
    int countFoto = 3;  // lives left
    std::array<int, 5> countPhotoLevel{15, 20, 25, 30, 35};
    std::vector<eng::GameObject*> obj;  // cameras and bombs in the air
    float x = 0, impulseX = 0, impulseY = 0;
    eng::RoutineHandle photoNum, bombNum, numCont;
    bool flagGameEnd = false;

    // Templates: the camera (tag "Foto") and the bomb; the pop-ups and effects of a tap or a miss.
    eng::Template foto, bmb, krest, _light, plus1, nadpis, expl, boomPrfb;
    std::string perfect, great, cool;  // the praise words' pictures
    float throwY = -5.7f;              // where thrown objects start, just under the screen
    static constexpr float kFallenY = -6.0f;

    // Scene pieces.
    std::array<eng::GameObject*, 3> fotoLive{};
    eng::GameObject *psPressFoto = nullptr, *countTxt = nullptr, *countInPause = nullptr;
    std::array<eng::GameObject*, 4> lightsFinish{};
    std::array<eng::GameObject*, 3> stars{}, starsTxt{};
    eng::GameObject *crown = nullptr, *ColorRain = nullptr;
    std::string hlop = "photoSnap", wrong = "wrong", boomSound = "boom";
    GirlPose* girl = nullptr;  // she turns to every flash

    int photosNeeded() const;

    // Buttons. The pause button calls this one: after a won run it only shows the start content.
    void pause() override;
    // After a won run the start panel can be put away to look at the stage; pause brings it back.
    void closeWindowFinish();
    eng::GameObject* closeFinishBtn = nullptr;

    // Called by the thrown objects.
    void lightApp(float worldX, float worldY, float worldZ);
    void Explsn(float worldX, float worldY, float worldZ);
    void minusLive();
    void forget(eng::GameObject* o);  // a thrown object leaves the air

    // The lose step has passed (and its interstitial closed): the lose panel and the continue offer.
    void startAfterLoseAds();
    void onInterstitialClosed() override { startAfterLoseAds(); }

    // Timed routines.
    eng::Routine fotoStart();
    eng::Routine bombStart();
    // The lose step (the frame's countdown of the offer is reached from startAfterLoseAds).
    eng::Routine numContAd();
    eng::Routine finish();

protected:
    void onSceneStart() override;
    void onBegin() override;
    void onPause() override;
    void onResume() override;
    void onContinue() override;
    void onReset() override;
    void onAfterRunPanels() override;
    void onLosePanel() override;

private:
    void throwOne(const eng::Template& t, const std::string& name);
    void runPhotoThrower();
    void runBombThrower();
    void stopThrowers();
    void startLoseStep();
    void clearObjects();
    void showCount();
    void showLives();
    void popUp(const eng::Template& t, const std::string& name, eng::Vec3 at, eng::Vec2 scale = {1, 1});
    const std::string& praisePicture(int d) const;

    bool keepRunOnPlate_ = false;  // a loss without a continue offer shows the run as it ended
};

void registerFotosetScene(eng::Engine& engine);

}  // namespace pirouelle
