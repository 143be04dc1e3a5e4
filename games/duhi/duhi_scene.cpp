// The perfume game's scene: the frame (camera, controller, adverts, sounds, HUD, panels), the lab with
// its shelf of bottle places, the belt with the press zone, the cauldron, the effects, and the cloud,
// flask, hearts and press button of the interface.
#include <string>

#include "core/fx/particle_presets.h"
#include "core/layout/ui_build.h"
#include "core/layout/world_build.h"
#include "frame/frame_layout.h"
#include "games/duhi/belt_motion.h"
#include "games/duhi/duhi.h"
#include "games/duhi/duhi_templates.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pirouelle {

using eng::UiRect;
using namespace duhi;

namespace {

constexpr float kPx = 192;  // design pixels per world unit
// Bottle centres lie 0.60 above the shelf's centre. Half a bottle is 0.47 units and half the shelf
// 0.21, so the two pictures overlap by about 0.08 and the bottles seem to stand on the board.
constexpr float kShelfY = 1.30f, kBottleY = 1.90f, kBottleStep = 0.99f;
// kPx is a float, so 150 / kPx gives 0.78; with an integer there the size would be cut to 0.
constexpr eng::Vec2 kBottleSize{150 / kPx, 180 / kPx};
constexpr float kBeltY = 0.17f, kZoneY = 0.70f, kTriggerX = 0.27f;
constexpr eng::Vec2 kCauldronAt{0, -1.45f}, kCauldronSize{520 / kPx, 460 / kPx};
// Interface places (design pixels).
constexpr eng::Vec2 kCloudAt{215, 1650}, kFlaskAt{870, 1630}, kPressAt{540, 1705};
constexpr eng::Color kPlum{0.35f, 0.23f, 0.29f, 1};

// Maps design pixels, with y growing downward, to world units around the screen centre (540, 960).
// The cloud at (215, 1650) becomes about (-1.69, -3.59). It lets world effects sit on interface
// pictures.
eng::Vec2 worldOf(eng::Vec2 screen) { return {(screen.x - 540) / kPx, (960 - screen.y) / kPx}; }

// The look is taken by value, so a caller may go on changing its own definition for the next
// effect. The returned reference is to an object the scene owns.
eng::GameObject& effectAt(eng::Engine& e, const std::string& name, eng::Vec2 at, eng::ParticleDef look) {
    auto& o = e.scenes().create(name);
    o.setLocalPosition(eng::Vec3{at.x, at.y, -1});
    o.add<eng::ParticleSystem>(fx::sparkleBurst(std::move(look)));
    return o;
}

// Sparkles spreading all round and slowing, waiting for their play().
eng::ParticleDef sparkles(int count, eng::FloatRange speed, eng::FloatRange size) {
    // The colour, gravity and shape radius stay at their defaults here; callers set them on the
    // returned copy before handing it to effectAt.
    return {
        .duration = 0.3f,
        .bursts = {{0, count}},
        .playOnAwake = false,
        .startLifetime = {0.5f, 1.0f},
        .startSpeed = speed,
        .startSize = size,
        .spin = {-180, 180},
        .coneAngle = 180,
        .drag = 1.5f,
        .sortingOrder = kEffectOrder,
    };
}

// Drops thrown up out of the cauldron.
eng::ParticleDef splash(eng::Color from, eng::Color to) {
    // One burst of 26 drops leaves in a 38 degree cone and gravity of -9 pulls them back. Drawn
    // one order above the cauldron's front, they pass over the rim rather than behind it.
    return {
        .duration = 0.3f,
        .bursts = {{0, 26}},
        .playOnAwake = false,
        .startLifetime = {0.45f, 0.8f},
        .startSpeed = {2.2f, 4.2f},
        .startSize = {0.09f, 0.2f},
        .startColor = from,
        .startColorTo = to,
        .coneAngle = 38,
        .gravity = {0, -9},
        .sprite = "games/duhi/drop",
        .sortingOrder = kCauldronFrontOrder + 1,
    };
}

// The same over the interface.
eng::ParticleDef overInterface(eng::ParticleDef look) {
    // The effect remains a world object, so its position must still be given in world units, which
    // is why callers place it through worldOf.
    look.overInterface = true;
    look.canvasOrder = 1;
    return look;
}

void buildTemplates(Duhi& g) {
    g.fruitPrfb = fruitTemplate();
    g.plus1Prfb = plusOneTemplate();
    g.ooops = oopsTemplate();
    g.badFruit = badFruitTemplate();
    g.prfbCool = coolTemplate();
    // Picture files count from 1 while indices count from 0, so ingredient 0 shows "ingredient/1".
    // The list is appended to, so this must run once per controller or indices would no longer
    // match its length.
    for (int i = 1; i <= kIngredients; ++i) g.spriteFruits.push_back("games/duhi/ingredient/" + std::to_string(i));
    for (int i = 0; i < kBottlePlaces; ++i) g.SpriteDuhi[size_t(i)] = "games/duhi/bottle/" + std::to_string(i + 1);
    for (int i = 0; i < 3; ++i) g.spriteCool[size_t(i)] = "games/duhi/cool/" + std::to_string(i + 1);
}

void buildShelf(eng::Engine& e, Duhi& g) {
    worldSprite(e, "shelf", "games/duhi/shelf", {0, kShelfY, 0}, {1040 / kPx, 80 / kPx}, kShelfOrder);
    for (int i = 0; i < kBottlePlaces; ++i) {
        // Subtracting 2 centres the five places: x runs -1.98, -0.99, 0, 0.99, 1.98. The 2 must
        // follow kBottlePlaces if that changes.
        const eng::Vec2 at{float(i - 2) * kBottleStep, kBottleY};
        worldSprite(e, "bottleSlot" + std::to_string(i), "games/duhi/bottle_slot", {at.x, at.y, 0}, kBottleSize,
                    kShelfOrder + 1);
        // The bottle starts without a picture at its home, not above its slot. The shelf position
        // goes into the reveal clip instead, which carries the bottle there when played.
        auto& place = worldSprite(e, "perfume" + std::to_string(i), "", Duhi::kBottleHome, kBottleSize, kBottleOrder);
        addBottleReveal(place, at);
        g.perfumes[size_t(i)] = &place;
    }
}

void buildBelt(eng::Engine& e, Duhi& g) {
    auto& belt = worldSprite(e, "belt", "games/duhi/belt", {0, kBeltY, 0}, {1140 / kPx, 70 / kPx}, kBeltOrder);
    // The motion component is created before the treads because its left and span fix where they
    // are laid out, and it keeps pointers to the treads and rollers made below.
    auto& motion = belt.add<BeltMotion>();
    motion.duhi = &g;
    // Dividing the span by 21 leaves the last tread one step short of the far end. A tread at both
    // ends would double up if the row is carried round as a loop.
    const int treads = 21;
    for (int i = 0; i < treads; ++i)
        motion.treads.push_back(&worldSprite(e, "tread" + std::to_string(i), "games/duhi/tread",
                                             {motion.left + motion.span * float(i) / treads, 0.296f, 0},
                                             {10 / kPx, 14 / kPx}, kBeltOrder + 1));
    // Eight rollers 0.75 apart run from -2.625 to 2.625, symmetric about the centre.
    for (int i = 0; i < 8; ++i)
        motion.rollers.push_back(&worldSprite(e, "roller" + std::to_string(i), "games/duhi/roller",
                                              {-2.625f + 0.75f * float(i), 0.13f, 0}, {40 / kPx, 40 / kPx},
                                              kBeltOrder + 1));

    worldSprite(e, "zone", "games/duhi/zone", {0, kZoneY, 0}, {200 / kPx, 180 / kPx}, kZoneOrder);
    // The glow shares the zone's place and size and is drawn one order higher, at 16, which is
    // still below the ingredients at 20.
    g.whiteRama = &worldSprite(e, "whiteRama", "games/duhi/zone_glow", {0, kZoneY, 0}, {200 / kPx, 180 / kPx},
                               kZoneOrder + 1);
    // An ingredient is in the zone from touching the first trigger until it has left the second.
    for (auto [name, x] : {std::pair{"InCollider", -kTriggerX}, std::pair{"OutCollider", kTriggerX}}) {
        auto& t = e.scenes().create(name);
        // ScriptFruit tells the two triggers apart by this tag, so the strings must match those in
        // its onTriggerEnter and onTriggerExit.
        t.setTag(name);
        t.setLocalPosition(eng::Vec2{x, kFruitStart.y});
        // Taking 0.06 as the full width, a box reaches 0.30 from the centre; adding the
        // ingredient's radius of 0.22 gives 0.52, half the width of the 200 pixel zone picture.
        // Changing the radius, kTriggerX or the picture alone would make the visible zone and the
        // accepted one differ.
        t.add<eng::BoxCollider2D>(eng::Vec2{0.06f, 0.5f}).isTrigger = true;
    }
}

void buildCauldron(eng::Engine& e, Duhi& g) {
    const eng::Vec3 at{kCauldronAt.x, kCauldronAt.y, 0};
    // Two pictures of equal size and place enclose what falls in: ingredients at order 20 and
    // bottles at 25 are drawn over the back at 12 and under the front at 30, so they seem to sink
    // inside.
    worldSprite(e, "cauldronBack", "games/duhi/cauldron_back", at, kCauldronSize, kCauldronBackOrder);
    worldSprite(e, "cauldronFront", "games/duhi/cauldron_front", at, kCauldronSize, kCauldronFrontOrder);
    g.vsplesk = &effectAt(e, "vsplesk", kCauldronMouth, splash({1, 0.55f, 0.78f, 1}, eng::Color{0.78f, 0.62f, 1, 1}));
    g.vspleskBad =
        &effectAt(e, "vspleskBad", kCauldronMouth, splash({0.55f, 0.68f, 0.35f, 1}, eng::Color{0.45f, 0.4f, 0.35f, 1}));
    // This definition serves both fireworks. The first takes a copy, then the fields that differ
    // are overwritten for the second; gravity, spin, drag and the sorting order carry over.
    eng::ParticleDef firework = sparkles(46, {2.5f, 4.5f}, {0.12f, 0.3f});
    firework.startColor = {1, 0.85f, 0.4f, 1};
    firework.startColorTo = eng::Color{1, 0.55f, 0.8f, 1};
    firework.gravity = {0, -1.5f};
    // Order 43 puts the fireworks above the splashes yet below the pop-ups at 45, so the praise
    // word stays readable.
    firework.sortingOrder = kPopUpOrder - 2;
    g.firework = &effectAt(e, "firework", {0, 1.2f}, firework);
    // Three waves from a wider ring.
    firework.duration = 1.0f;
    // The last wave comes at 0.7 s, so the duration has to be longer than the 0.3 s used before;
    // 1.0 s covers all three, 130 particles in total.
    firework.bursts = {{0, 50}, {0.35f, 40}, {0.7f, 40}};
    firework.startSpeed = {2.5f, 5};
    firework.startSize = {0.14f, 0.34f};
    firework.startColor = {1, 0.9f, 0.45f, 1};
    firework.startColorTo = eng::Color{0.7f, 0.55f, 1, 1};
    firework.shapeRadius = 1.2f;
    g.firework2 = &effectAt(e, "firework2", {0, 1.2f}, firework);
}

void buildStage(eng::Engine& e, Duhi& g) {
    buildShelf(e, g);
    buildBelt(e, g);
    buildCauldron(e, g);
    // Sparkles over the interface: the new wanted ingredient and the filling flask.
    eng::ParticleDef change = overInterface(sparkles(22, {0.8f, 2.0f}, {0.1f, 0.24f}));
    change.startColor = {1, 0.95f, 0.6f, 1};
    change.shapeRadius = 0.35f;
    g.StarChange = &effectAt(e, "StarChange", worldOf(kCloudAt), change);
    eng::ParticleDef fill = overInterface(sparkles(18, {0.6f, 1.6f}, {0.08f, 0.2f}));
    fill.startColor = {1, 0.8f, 0.92f, 1};
    fill.coneAngle = 40;
    fill.shapeRadius = 0.3f;
    // Positive gravity lifts these sparkles, as if rising in the flask.
    fill.gravity = {0, 1.5f};
    // Adding 40 design pixels moves the effect down, since screen y grows downward: about 0.21
    // units below the flask's centre.
    g.playEffectFill = &effectAt(e, "playEffectFill", worldOf({kFlaskAt.x, kFlaskAt.y + 40}), fill);
}

// The burst stays shown until the hearts come back, so it shrinks away rather than fading.
void addBurstAnimation(eng::GameObject& o) {
    eng::AnimationClip clip("burst", 0.6f);
    for (auto axis : {eng::AnimProperty::ScaleX, eng::AnimProperty::ScaleY})
        clip.key(axis, 0, 0.5f, eng::Ease::Smooth)
            .key(axis, 0.3f, 1.3f, eng::Ease::Smooth)
            .key(axis, 0.6f, 0);
    // Opacity holds for the first 0.2 s, then falls to 0 together with the scale at 0.6 s.
    clip.key(eng::AnimProperty::Alpha, 0, 1).key(eng::AnimProperty::Alpha, 0.2f, 1).key(eng::AnimProperty::Alpha, 0.6f, 0);
    o.add<eng::Animator>().addState("burst", std::move(clip));
}

void buildHearts(eng::GameObject& c, Duhi& g) {
    for (int i = 0; i < 3; ++i) {
        // Heart centres fall at 80, 176 and 272, which leaves 12 pixels between pictures 84 wide.
        const float x = 80 + float(i) * 96;
        const std::string n = std::to_string(i);
        // The empty heart is created first and stays in place, so hiding the full one above it
        // reveals the lost life without moving anything.
        ui::image(c, "heartSlot" + n, "ui/mark/heart_empty", UiRect::centered(x, 330, 84, 77));
        g.heart[size_t(i)] = &ui::image(c, "heart" + n, "ui/mark/heart_full", UiRect::centered(x, 330, 84, 77));
        auto& b = ui::image(c, "explHeart" + n, "games/duhi/heart_burst", UiRect::centered(x, 330, 150, 150));
        addBurstAnimation(b);
        // Kept inactive until a life is lost, or the burst picture would cover the heart from the
        // start.
        b.setActive(false);
        g.explHeart[size_t(i)] = &b;
    }
}

// Returns the text inside the plate, not the plate, because the caller needs it to change the
// number. Inner places scale with w and h, which must repeat the size given in layout: for a
// height of 88 the icon is 110 tall and overhangs the plate.
eng::GameObject& countPlate(eng::GameObject& parent, const std::string& name, const std::string& textName,
                            const eng::UiLayout& layout, float w, float h) {
    auto& plate = ui::image(parent, name, "ui/hud/plate_value", layout);
    ui::image(plate, name + "Icon", "games/duhi/bottle_icon", UiRect::centered(h * 0.22f, h * 0.5f, h * 1.05f, h * 1.25f));
    return ui::text(plate, textName, "", h * 0.56f, UiRect::centered(w * 0.58f, h * 0.5f, w * 0.6f, h * 0.8f));
}

void buildGameInterface(eng::Engine& e, Duhi& g) {
    auto& c = ui::canvas(e, "GameCanvas", 0);
    buildHearts(c, g);
    g.countDuhiTxt = &countPlate(c, "perfumePlate", "countDuhiTxt", UiRect::centered(540, 330, 280, 88), 280, 88);

    auto& cloud = ui::image(c, "cloud", "games/duhi/cloud", UiRect::centered(kCloudAt.x, kCloudAt.y, 360, 290));
    g.pictureInCloud = &ui::image(cloud, "pictureInCloud", "", UiRect::centered(180, 138, 170, 170));
    g.cloud = &cloud;

    auto& flask = ui::group(c, "flask", UiRect::centered(kFlaskAt.x, kFlaskAt.y, 230, 290));
    // The liquid is made before the glass, so the glass is drawn over it. Its fill starts at 0, an
    // empty flask, and the stored pointer lets the controller raise it.
    auto& liquid = ui::image(flask, "fillFruitLine", "games/duhi/flask_fill", UiRect::topLeft(25, 112, 180, 164));
    liquid.get<eng::Image>()->fillMethod = eng::FillMethod::Vertical;
    liquid.get<eng::Image>()->fillAmount = 0;
    g.fillFruitLine = &liquid;
    ui::image(flask, "flaskGlass", "games/duhi/flask", UiRect::stretch());
    auto& count = ui::image(c, "fruitPlate", "ui/hud/plate_value", UiRect::centered(kFlaskAt.x, 1858, 210, 66));
    g.fruitPlate = &count;
    g.countFruitTxt = &ui::text(count, "countFruitTxt", "", 40, UiRect::centered(105, 33, 150, 54));

    // The callback holds a reference to the controller, so the controller must live as long as the
    // button.
    auto& press = ui::button(c, "pressBtn", "games/duhi/press_button", UiRect::centered(kPressAt.x, kPressAt.y, 280, 280),
                             "pressDown", [&g] { g.pressDown(); });
    g.pressBtn = &press;
}

// The perfume count in the pause window, above its buttons.
void buildPauseCount(Duhi& g) {
    eng::GameObject* win = g.pauseWindow;
    // Without a pause window countDuhiPauseTxt is not assigned, so code that writes the count must
    // allow for that.
    if (!win) return;
    g.countDuhiPauseTxt =
        &countPlate(*win, "pausePerfumePlate", "countDuhiPauseTxt", UiRect::centered(430, 170, 250, 79), 250, 79);
}

// One play lasts exactly a second, matching one step of the count. It ends at scale 0.9 and
// opacity 0.3 rather than 0, so the number does not vanish between steps.
void addNumberPop(eng::GameObject& o) {
    eng::AnimationClip clip("pop", 1.0f);
    for (auto axis : {eng::AnimProperty::ScaleX, eng::AnimProperty::ScaleY})
        clip.key(axis, 0, 0.3f, eng::Ease::Smooth).key(axis, 0.25f, 1.15f, eng::Ease::Smooth).key(axis, 0.4f, 1)
            .key(axis, 1.0f, 0.9f);
    clip.key(eng::AnimProperty::Alpha, 0, 0.2f).key(eng::AnimProperty::Alpha, 0.2f, 1).key(eng::AnimProperty::Alpha, 0.8f, 1)
        .key(eng::AnimProperty::Alpha, 1.0f, 0.3f);
    o.add<eng::Animator>().addState("pop", std::move(clip));
}

// Over the game: the red flash of an error and the 3-2-1 before each perfume (it keeps presses off).
void buildOverlays(eng::Engine& e, Duhi& g) {
    // Canvas order 5 lies over the game canvas at 0, and the countdown at 8 lies over the flash.
    auto& red = ui::canvas(e, "RedCanvas", 5);
    g.panelRed = &ui::image(red, "panelRed", "", UiRect::stretch());
    g.panelRed->get<eng::Image>()->color = {0.95f, 0.15f, 0.2f, 0.28f};
    g.panelRed->setActive(false);

    auto& count = ui::canvas(e, "CountCanvas", 8);
    g.blackPanel123 = &ui::image(count, "blackPanel123", "", UiRect::stretch(), true);
    g.blackPanel123->get<eng::Image>()->color = {0.2f, 0.1f, 0.24f, 0.42f};
    auto& number = ui::text(*g.blackPanel123, "txt123", "3", 330, UiRect::centered(540, 860, 500, 420), ui::kWhite);
    auto* t = number.get<eng::Text>();
    t->outlineWidth = 10;
    t->outlineColor = kPlum;
    addNumberPop(number);
    g.txt123 = &number;
    // Starts hidden, so the panel must be activated before the number can be seen popping.
    g.blackPanel123->setActive(false);
}

// The controller comes first because the later steps store their objects in it. The pause count
// must follow buildFrameInterface, as it attaches to a pause window it does not create itself.
void buildDuhiScene(eng::Engine& e) {
    Duhi& g = addFrameController<Duhi>(e);
    buildTemplates(g);
    auto& back = ui::canvas(e, "BackgroundCanvas", -10);
    ui::image(back, "background", "games/duhi/background", UiRect::stretch());
    buildStage(e, g);
    buildGameInterface(e, g);
    buildFrameInterface(e, g);
    buildPauseCount(g);
    buildOverlays(e, g);
}

}  // namespace

void registerDuhiScene(eng::Engine& engine) { engine.scenes().registerScene("Duhi", buildDuhiScene); }

}  // namespace pirouelle
