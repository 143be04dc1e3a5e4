// The present window: the box on top, three cards that are dealt and turn over, the take button, and the
// fireworks and payout effects.
#include "core/anim/script_on_go.h"
#include "core/fx/particle_presets.h"
#include "core/layout/ui_build.h"
#include "hub/layout/hub_layout.h"
#include "hub/present.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace pirouelle {

using eng::AnimProperty;
using eng::Ease;
using eng::UiRect;

namespace {

constexpr eng::Color kPlum{0.353f, 0.227f, 0.29f, 1};
// The parts that card() lays inside a card use the card's own coordinates, and their x of 130 is
// half of kCardW. A new width means moving them as well.
constexpr float kCardW = 260, kCardH = 340;
constexpr float kCardY = 700;
// Card centres are 305 apart, which leaves a gap of 45 between cards 260 wide. The middle one,
// 480, is also the centre line of the box and the take button.
constexpr float kCardX[3] = {175, 480, 785};

// Dealt: pops in face down. Rotate: narrows to an edge, swaps to the face (its event reveals the reward
// there) and widens again.
void addCardAnimator(eng::GameObject& card, const DailyPresent& present) {
    eng::AnimationClip in("In", 0.35f);
    in.sprite(0, present.picBackPresentCard);
    in.key(AnimProperty::ScaleX, 0, 0.2f, Ease::Smooth).key(AnimProperty::ScaleX, 0.25f, 1.08f, Ease::Smooth)
        .key(AnimProperty::ScaleX, 0.35f, 1.0f);
    in.key(AnimProperty::ScaleY, 0, 0.2f, Ease::Smooth).key(AnimProperty::ScaleY, 0.25f, 1.08f, Ease::Smooth)
        .key(AnimProperty::ScaleY, 0.35f, 1.0f);
    in.key(AnimProperty::Alpha, 0, 0).key(AnimProperty::Alpha, 0.15f, 1);
    // Holds both scales at 1 in a loop, so the dealt card rests at full size until it is told to
    // turn.
    eng::AnimationClip rest("Back", 1, true);
    rest.key(AnimProperty::ScaleX, 0, 1).key(AnimProperty::ScaleY, 0, 1);
    eng::AnimationClip rotate("Rotate", 0.5f);
    // ScaleX is at its narrowest, 0.02, at 0.2 s. The picture change and the event below use the
    // same time, so all three must be moved together, or the swap would show on a wide card.
    rotate.key(AnimProperty::ScaleX, 0, 1, Ease::Smooth).key(AnimProperty::ScaleX, 0.2f, 0.02f, Ease::Smooth)
        .key(AnimProperty::ScaleX, 0.42f, 1.06f, Ease::Smooth).key(AnimProperty::ScaleX, 0.5f, 1);
    rotate.key(AnimProperty::ScaleY, 0, 1, Ease::Smooth).key(AnimProperty::ScaleY, 0.2f, 1.05f, Ease::Smooth)
        .key(AnimProperty::ScaleY, 0.5f, 1);
    // The back is set again at time 0, so a card that already shows its face would start another
    // turn from its back.
    rotate.sprite(0, present.picBackPresentCard).sprite(0.2f, present.picFacePresentCard);
    rotate.event(0.2f, "AppearPresentRewardData");
    eng::AnimationClip face("Face", 1, true);
    face.key(AnimProperty::ScaleX, 0, 1).key(AnimProperty::ScaleY, 0, 1);

    auto& a = card.add<eng::Animator>();
    a.addState("In", in);
    a.addState("Back", rest);
    a.addState("Rotate", rotate);
    a.addState("Face", face);
    // In runs on into Back and Rotate into Face by themselves. Nothing leads from Back to Rotate,
    // so a card stays face down until the turn is asked for.
    a.addExitTransition("In", "Back");
    a.addExitTransition("Rotate", "Face");
    a.addAnyStateTransition("Rotate", "Rotate");
    a.addAnyStateTransition("In", "In");
}

// Builds card i and stores it and its parts at index i of the arrays in present. The index must be
// 0 to 2, the range of kCardX.
void card(eng::GameObject& window, DailyPresent& present, int i) {
    const std::string n = std::to_string(i);
    auto& h = present;
    // The press handler keeps a reference to present, which must outlive the button. The index is
    // copied, because the parameter is gone once this function returns.
    auto& c = ui::button(window, "cardsPresent" + n, present.picBackPresentCard,
                         UiRect::centered(kCardX[i], kCardY, kCardW, kCardH), "PressCardPresent:" + n,
                         [&h, i] { h.hub.PlayPressBtnSound(); h.PressCardPresent(i); });
    c.get<eng::Button>()->disabledTint = {1, 1, 1, 1};  // cards stay bright while they wait to turn
    c.add<ScriptOnGO>();
    addCardAnimator(c, present);
    auto k = size_t(i);
    present.cardsPresent[k] = &c;
    present.luchikiPresent[k] = &ui::image(c, "luchikiPresent" + n, "ui/fx/rays", UiRect::centered(130, 140, 250, 250));
    // Entry 0 only gives the image something to start with, but it is read here, so
    // rewardPicturePresent must be filled before the window is built.
    present.imageRewardPresent[k] =
        &ui::image(c, "imageRewardPresent" + n, present.rewardPicturePresent[0], UiRect::centered(130, 140, 140, 140));
    present.summaRewardPresent[k] = &ui::text(c, "summaRewardPresent" + n, "", 76, UiRect::centered(130, 262, 220, 84));
    present.bant[k] = &ui::image(c, "bant" + n, "ui/present/bow", UiRect::centered(130, 6, 160, 120));
    // The parts are switched off one by one as well as with the card, so showing the card brings
    // up only its back. Each part has to be switched on separately at the reveal.
    for (eng::GameObject* part :
         {present.luchikiPresent[k], present.imageRewardPresent[k], present.summaRewardPresent[k], present.bant[k]})
        part->setActive(false);
    c.setActive(false);
}

void outlined(eng::GameObject& label) {
    auto* t = label.get<eng::Text>();
    t->outlineWidth = 4;
    t->outlineColor = kPlum;
    t->wrap = false;  // an outlined text is laid out on one line
}

// World effects drawn over the panels; they wait until played.
eng::GameObject& effect(eng::Engine& e, const char* name, eng::Vec2 at, eng::ParticleDef look) {
    // The object is created in the scene and not under the window, so hiding the window does not
    // hide the effect.
    auto& o = e.scenes().create(name);
    o.setLocalPosition(at);
    // These four settings replace whatever the caller put in look. A burst has to fall within the
    // 0.5 s: the latest one used here is at 0.25 s.
    look.duration = 0.5f;
    look.playOnAwake = false;
    look.overInterface = true;
    look.canvasOrder = 11;
    o.add<eng::ParticleSystem>(fx::sparkleBurst(std::move(look)));
    return o;
}

void effects(eng::Engine& e, DailyPresent& present) {
    present.salutPresent = &effect(e, "salutPresent", {0, 2.2f}, {
        .bursts = {{0, 40}, {0.25f, 30}},
        .startLifetime = {0.8f, 1.4f},
        .startSpeed = {2.5f, 5.5f},
        .startSize = {0.2f, 0.45f},
        .startColor = {1, 0.85f, 0.4f, 1},
        .startColorTo = eng::Color{1, 0.55f, 0.8f, 1},
        .coneAngle = 180,
        .gravity = {0, -3},
    });
    // Both effects share one look and differ in name and sprite. The third element is the address
    // of the field in present that receives the created object.
    for (auto [name, sprite, field] :
         {std::tuple{"coinGetPresent", "ui/currency/coin", &present.coinGetPresent},
          std::tuple{"crystallGetPresent", "ui/currency/crystal", &present.crystallGetPresent}}) {
        *field = &effect(e, name, {0, -2.4f}, {
            .bursts = {{0, 18}},
            .startLifetime = {0.9f, 1.3f},
            .startSpeed = {4, 7.5f},
            .startSize = {0.3f, 0.45f},
            .spin = {-180, 180},
            .coneAngle = 35,
            .gravity = {0, -7},
            .sprite = sprite,
        });
    }
}

}  // namespace

// Fills a window that already exists. Its close button is not made here but looked up by name, so
// presentWindowClose must be a child of the window before this call.
void buildPresentContent(eng::GameObject& presentWindow, DailyPresent& present) {
    ui::image(presentWindow, "presentBox", "ui/present/box", UiRect::centered(480, 300, 260, 269));
    for (int i = 0; i < 3; ++i) card(presentWindow, present, i);
    auto& h = present;
    auto& take = ui::button(presentWindow, "btnGetRwardPresent", "ui/button/wide_green",
                            UiRect::centered(480, 1070, 420, 150), "pressGetRewardPresent",
                            [&h] { h.hub.PlayPressBtnSound(); h.pressGetRewardPresent(); });
    outlined(ui::text(take, "wordPickUp", "", 60, UiRect::centered(210, 64, 360, 90), ui::kWhite));
    // The take button starts hidden, like the cards, so a freshly built window shows only the box.
    take.setActive(false);
    present.btnGetRwardPresent = &take;
    present.closePresentWindow = presentWindow.child("presentWindowClose");
    effects(presentWindow.engine(), present);
}

}  // namespace pirouelle
