// The shop window (exchange of crystals for coins, the two timed rewards), the product window the
// wardrobe opens, the reward window's take button, and the payment effects.
#include "core/anim/script_on_go.h"
#include "core/fx/particle_presets.h"
#include "core/layout/ui_build.h"
#include "core/view.h"
#include "hub/layout/hub_layout.h"
#include "hub/shop.h"
#include "hub/wardrobe.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pirouelle {

using eng::AnimProperty;
using eng::Ease;
using eng::UiRect;

namespace {

constexpr eng::Color kOutline{0.353f, 0.227f, 0.290f, 1};
constexpr float kPixelsPerUnit = 192;  // the camera shows 10 world units over 1920 design pixels

// Creates an empty text to be filled later. Only white text gets the outline; labels in another
// colour, such as the ink used on light panels, stay plain.
eng::GameObject& label(eng::GameObject& parent, const std::string& name, float size, const eng::UiLayout& l,
                       eng::Color color = ui::kWhite) {
    auto& o = ui::text(parent, name, "", size, l, color);
    if (color == ui::kWhite) {
        auto* t = o.get<eng::Text>();
        t->outlineWidth = 4;
        t->outlineColor = kOutline;
    }
    return o;
}

// A button with its label centred on the face (the upper part of the picture).
eng::GameObject& wideButton(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                            float x, float y, float scale, const std::string& labelName, const std::string& op,
                            std::function<void()> onClick) {
    // Everything follows from scale. At 0.8 the button is 336 by 120, its label is centred at 168
    // and 51.6, and the font size is 40.
    const float w = 420 * scale, h = 150 * scale;
    auto& b = ui::button(parent, name, sprite, UiRect::centered(x, y, w, h), op, std::move(onClick));
    label(b, labelName, 50 * scale, UiRect::centered(w / 2, h * 0.43f, 360 * scale, 90 * scale));
    return b;
}

// A particle effect drawn over the interface at a point of the design screen.
eng::GameObject& effect(eng::GameObject& parent, const std::string& name, float x, float y, int canvasOrder,
                        eng::ParticleDef def) {
    // Unlike the label and button helpers, this makes a plain child with a position in world
    // units, not a laid out interface element.
    auto& o = parent.createChild(name);
    // Turns design pixels, counted from the top left, into units from the screen's centre with y
    // pointing up. For example 310, 92 gives -230 / 192 = -1.2 and 868 / 192 = 4.52, near the top
    // and left of the middle.
    o.setLocalPosition(eng::Vec2{(x - 540) / kPixelsPerUnit, (960 - y) / kPixelsPerUnit});
    def.overInterface = true;
    def.canvasOrder = canvasOrder;
    o.add<eng::ParticleSystem>(std::move(def));
    return o;
}

// Sparkles all round the product window: one flourish as it opens, or a twinkle while it is shown.
eng::ParticleDef twinkle(float radius, bool looping) {
    // The settings common to both uses. Neither plays by itself, so showing the window is not
    // enough and the effect has to be started.
    eng::ParticleDef look{
        .playOnAwake = false,
        .startLifetime = {0.6f, 1.2f},
        .startSpeed = {0.1f, 0.6f},
        .startSize = {0.12f, 0.3f},
        .spin = {-90, 90},
        .coneAngle = 180,
        .shapeRadius = radius,
        .sizeAtEnd = 0.3f,
        .sprite = fx::kSparkle,
    };
    // The looping form gives off 6 sparkles a second for as long as it runs; the other releases 24
    // at once and is over.
    if (looping) {
        look.rateOverTime = 6;
        return fx::stream(look);
    }
    look.duration = 0.5f;
    look.bursts = {{0, 24}};
    return fx::sparkleBurst(look);
}

// In grows the window from half size, slightly past full size, and runs on into Shown. Out has no
// exit transition, so nothing here brings the window back from it: closedKassa marks the end, and
// the next opening starts In from whatever state was left.
void productWindowAnimator(eng::GameObject& w) {
    eng::AnimationClip in("In", 0.35f);
    for (auto axis : {AnimProperty::ScaleX, AnimProperty::ScaleY})
        in.key(axis, 0, 0.5f, Ease::Smooth).key(axis, 0.22f, 1.06f, Ease::Smooth).key(axis, 0.35f, 1.0f);
    in.event(0.05f, "openWindowSound");
    eng::AnimationClip shown("Shown", 1.0f, true);
    shown.key(AnimProperty::ScaleX, 0, 1).key(AnimProperty::ScaleY, 0, 1);
    eng::AnimationClip out("Out", 0.3f);
    for (auto axis : {AnimProperty::ScaleX, AnimProperty::ScaleY})
        out.key(axis, 0, 1.0f, Ease::Smooth).key(axis, 0.3f, 0.5f);
    // Placed just before the clip's end at 0.3 s, when the window has almost finished shrinking.
    // If Out is made shorter than 0.29 s, the event has to move with it.
    out.event(0.29f, "closedKassa");
    auto& a = w.add<eng::Animator>();
    a.addState("In", in);
    a.addState("Shown", shown);
    a.addState("Out", out);
    a.addExitTransition("In", "Shown");
    a.addAnyStateTransition("Out", "Out");
    a.addAnyStateTransition("In", "In");
}

// The purchase: the garment swells and flies into the wardrobe while the rays turn; the end pays. It
// shrinks away rather than fading: the animation is switched off with the window, so a fade would stay on
// the picture of the next garment shown.
void purchaseAnimations(eng::GameObject& picture, eng::GameObject& rays) {
    // The garment reaches 1.2 at 0.35 s, holds that size until 0.75 s and is down to 0.1 at 1.25
    // s. The event at 1.28 s comes after the shrinking and before the clip ends at 1.3 s, so
    // changes to the timing must keep this order.
    eng::AnimationClip buy("Buy", 1.3f);
    for (auto axis : {AnimProperty::ScaleX, AnimProperty::ScaleY})
        buy.key(axis, 0, 1.0f, Ease::Smooth).key(axis, 0.35f, 1.2f).key(axis, 0.75f, 1.2f, Ease::Smooth)
            .key(axis, 1.25f, 0.1f);
    buy.event(1.28f, "disPictureProduct");
    auto& a = picture.add<eng::Animator>();
    a.addState("Buy", buy);
    // Both Animators are built switched off, so the garment and the rays stay still while the
    // window is merely open. A purchase has to enable the two of them.
    a.setEnabled(false);
    picture.add<ScriptOnGO>();

    // Has the same state name and length as the garment's clip, so the two can be started alike
    // and stay in step. The scale returns to 1 at the end of each round.
    eng::AnimationClip turn("Buy", 1.3f, true);
    turn.key(AnimProperty::Rotation, 0, 0).key(AnimProperty::Rotation, 1.3f, -60);
    for (auto axis : {AnimProperty::ScaleX, AnimProperty::ScaleY})
        turn.key(axis, 0, 1.0f, Ease::Smooth).key(axis, 0.65f, 1.3f, Ease::Smooth).key(axis, 1.3f, 1.0f);
    auto& r = rays.add<eng::Animator>();
    r.addState("Buy", turn);
    r.setEnabled(false);
}

}  // namespace

// Builds the window hidden and hands its parts to wardrobe, whose valuta pictures must be set
// beforehand and which must outlive the buttons. The returned object holds the payment effects; it
// stands apart from kassa, so closing the window does not switch them off.
eng::GameObject& buildProductWindow(eng::Engine& e, Wardrobe& wardrobe) {
    auto& canvas = ui::canvas(e, "KassaCanvas", 5);
    auto& kassa = ui::group(canvas, "kassa", UiRect::stretch());
    // The HUD stays clear: the payment is watched there.
    auto& dim = ui::image(kassa, "kassaBackdrop", "", UiRect::stretch(0, 236, 0, 0), true);
    dim.get<eng::Image>()->color = {0.18f, 0.08f, 0.16f, 0.5f};
    auto& w = ui::image(kassa, "windowChooseProduct", "ui/panel/window_medium", UiRect::centered(540, 1010, 960, 960), true);
    w.add<ScriptOnGO>();
    productWindowAnimator(w);
    auto& ribbon = ui::image(w, "productRibbon", "ui/panel/ribbon_pink", UiRect::centered(480, 20, 760, 180));
    wardrobe.titleChooseProduct = &label(ribbon, "titleChooseProduct", 60, UiRect::centered(380, 76, 520, 80));
    wardrobe.luchiki = &ui::image(w, "luchiki", "ui/fx/rays", UiRect::centered(480, 400, 720, 720));
    ui::image(w, "productFrame", "ui/panel/product_frame", UiRect::centered(480, 400, 560, 560));
    wardrobe.pictureChooseProduct = &ui::image(w, "pictureChooseProduct", "", UiRect::centered(480, 400, 400, 400));
    purchaseAnimations(*wardrobe.pictureChooseProduct, *wardrobe.luchiki);

    wardrobe.textCost = &label(w, "textCost", 50, UiRect::centered(400, 745, 620, 76), ui::kInk);
    // Right aligned so that the price ends beside its icon whatever its length: the text box ends
    // at 710 and the currency icon begins at 724.
    wardrobe.textCost->get<eng::Text>()->alignX = eng::HAlign::Right;
    wardrobe.valutaKassa = &ui::image(w, "valutaKassa", wardrobe.valuta[0], UiRect::centered(756, 745, 64, 64));
    // Takes the same spot as valutaKassa, so only one of the two should be visible at a time. It
    // starts hidden, which leaves the currency icon showing.
    wardrobe.ImgKassaVideo = &ui::image(w, "ImgKassaVideo", "ui/mark/video", UiRect::centered(756, 745, 76, 76));
    wardrobe.ImgKassaVideo->setActive(false);
    auto& h = wardrobe;
    wardrobe.backFromKassaBtn = &wideButton(w, "backFromKassaBtn", "ui/button/wide_blue", 270, 850, 0.8f, "wordBack",
                                            "backFromKassa", [&h] {
                                                h.hub.PlayPressBtnSound();
                                                h.backFromKassa();
                                            });
    wardrobe.buyProductBtn = &wideButton(w, "buyProductBtn", "ui/button/wide_green", 690, 850, 0.8f, "wordBuy",
                                         "pressBuy", [&h] {
                                             h.hub.PlayPressBtnSound();
                                             h.pressBuy();
                                         });
    wardrobe.windowChooseProduct = &w;
    wardrobe.kassa = &kassa;

    // Both sparkle effects are children of kassa and disappear with it. Their order of 6 is one
    // above the canvas, which has 5.
    wardrobe.StartWndPrdct = &effect(kassa, "StartWndPrdct", 540, 930, 6, twinkle(1.2f, false));
    wardrobe.ParticleStarWindowProduct =
        &effect(kassa, "ParticleStarWindowProduct", 540, 930, 6, twinkle(1.5f, true));
    // Hidden only once everything is in place; showing kassa again brings back the backdrop, the
    // window and the sparkles together.
    kassa.setActive(false);

    // Payments leave the HUD's counters; the exchange pays out over the shop.
    auto& purchases = e.scenes().create("PurchaseEffects");
    // Both payments start at y 92, inside the top 236 pixels that the backdrop leaves uncovered.
    wardrobe.PlataCoin = &effect(purchases, "PlataCoin", 310, 92, 12, fx::payment(14, "ui/currency/coin"));
    wardrobe.PlataCrystall = &effect(purchases, "PlataCrystall", 670, 92, 12, fx::payment(10, "ui/currency/crystal"));
    return purchases;
}

// Hangs the payout on a parent that must already exist, such as the object buildProductWindow
// returns, and stores it in shop for the exchange to play.
void buildExchangePayout(eng::GameObject& payments, Shop& shop) {
    shop.ObmenParticleCoin = &effect(payments, "ObmenParticleCoin", 780, 610, 12, fx::payment(16, "ui/currency/coin"));
}

namespace {

// What is given stands on the left between minus and plus, what is received on the right behind
// the arrow. The field names say the reverse: valutaSellRight is at x 180 and valutaBuyLeft at
// 586. Both amounts start empty.
void exchangeRow(eng::GameObject& w, Shop& shop) {
    auto& row = ui::image(w, "exchangeRow", "ui/panel/row", UiRect::centered(480, 270, 860, 200));
    auto& h = shop;
    ui::button(row, "minusBtn", "ui/button/icon/minus", UiRect::centered(80, 96, 120, 120), "plusMinus:minus", [&h] {
        h.hub.PlayPressBtnSound();
        h.plusMinus("minus");
    });
    // The pictures belong to the wardrobe, so its valuta list needs at least two entries before
    // the shop is built.
    const auto& valuta = shop.wardrobe.valuta;
    shop.valutaSellRight = &ui::image(row, "valutaSellRight", valuta[1], UiRect::centered(180, 96, 84, 84));
    shop.txtSellRight = &label(row, "txtSellRight", 64, UiRect::centered(268, 96, 96, 84), ui::kInk);
    ui::button(row, "plusBtn", "ui/button/icon/plus", UiRect::centered(366, 96, 120, 120), "plusMinus:plus", [&h] {
        h.hub.PlayPressBtnSound();
        h.plusMinus("plus");
    });
    ui::image(row, "exchangeArrow", "ui/icon/exchange", UiRect::centered(482, 96, 84, 84));
    shop.valutaBuyLeft = &ui::image(row, "valutaBuyLeft", valuta[0], UiRect::centered(586, 96, 84, 84));
    shop.txtBuyLeft = &label(row, "txtBuyLeft", 64, UiRect::centered(710, 96, 170, 84), ui::kInk);
    // The exchange button is placed on the window itself, below the row, so its coordinates are
    // the window's and not the row's.
    shop.obmenBtn = &wideButton(w, "obmenBtn", "ui/button/wide_yellow", 480, 470, 1.0f, "wordExchange", "pressObmen",
                                [&h] {
                                    h.hub.PlayPressBtnSound();
                                    h.pressObmen();
                                });
}

// Carries the parts of one card from rewardCard to buildShopContent, which copies them into the
// numbered fields of Shop. It only points at the objects and does not own them.
struct RewardCard {
    eng::GameObject *count, *take, *mark, *cover, *countdown;
};

// The number n ends up in the object names and in the reward type. For n = 1 the button is
// btnGetBuy1 and a press calls ShowRewadShop with buy1, so n must be a number that method knows.
RewardCard rewardCard(eng::GameObject& w, Shop& shop, int n, float x, const std::string& pile,
                      const std::string& currency) {
    const std::string k = std::to_string(n);
    auto& card = ui::image(w, "cardBuy" + k, "ui/panel/card", UiRect::centered(x, 900, 420, 520));
    // "Get: 40" over the heap, clear of the countdown the cover shows while the reward rests.
    auto& get = label(card, "wordGet2", 48, UiRect::topLeft(20, 36, 196, 70));
    get.get<eng::Text>()->alignX = eng::HAlign::Right;
    ui::image(card, "valutaBuy" + k, currency, UiRect::centered(252, 71, 60, 60));
    RewardCard c{};
    c.count = &label(card, "txtCountBuy" + k, 58, UiRect::topLeft(290, 36, 120, 70), ui::kInk);
    c.count->get<eng::Text>()->alignX = eng::HAlign::Left;
    ui::image(card, "pileBuy" + k, pile, UiRect::centered(210, 240, 264, 216));
    auto& h = shop;
    // A local string, so the handler below takes its own copy; only the shop is held by reference.
    const std::string type = "buy" + k;
    c.take = &ui::button(card, "btnGetBuy" + k, "ui/button/wide_green", UiRect::centered(210, 440, 336, 120),
                         "ShowRewadShop:" + type, [&h, type] {
                             h.hub.PlayPressBtnSound();
                             h.ShowRewadShop(type);
                         });
    // A child of the take button, so it is hidden and shown along with it.
    c.mark = &ui::image(*c.take, "videoBuy" + k, "ui/mark/video", UiRect::centered(64, 52, 68, 68));
    // Ends at the scale it began with, so the endless loop has no visible jump.
    eng::AnimationClip pulse("Pulse", 0.9f, true);
    for (auto axis : {AnimProperty::ScaleX, AnimProperty::ScaleY})
        pulse.key(axis, 0, 1.0f, Ease::Smooth).key(axis, 0.45f, 1.18f, Ease::Smooth).key(axis, 0.9f, 1.0f);
    c.mark->add<eng::Animator>().addState("Pulse", pulse);
    label(*c.take, "wordWatch" + k, 44, UiRect::centered(196, 52, 200, 70));
    c.cover = &ui::image(card, "shadowBuy" + k, "ui/panel/card_cover", UiRect::stretch(), true);
    // The countdown belongs to the cover, so hiding the cover removes the time as well.
    c.countdown = &label(*c.cover, "timeBuy" + k, 60, UiRect::topLeft(20, 300, 380, 60));
    // The card is built in its resting state, with the cover showing and the button hidden. Making
    // the reward available means changing both.
    c.take->setActive(false);
    return c;
}

}  // namespace

void buildShopContent(eng::GameObject& shopWindow, Shop& shop) {
    exchangeRow(shopWindow, shop);
    // Card 1 pays coins and card 2 crystals, and the numbered fields below must keep that pairing.
    // With cards 420 wide, the centres 255 and 705 leave a gap of 30 between them.
    RewardCard coins = rewardCard(shopWindow, shop, 1, 255, "ui/currency/coin_pile", "ui/currency/coin");
    RewardCard crystals = rewardCard(shopWindow, shop, 2, 705, "ui/currency/crystal_pile", "ui/currency/crystal");
    shop.txtCountBuy1 = coins.count;
    shop.btnGetBuy1 = coins.take;
    shop.videoBuy1 = coins.mark;
    shop.shadowBuy1 = coins.cover;
    shop.timeBuy1 = coins.countdown;
    shop.txtCountBuy2 = crystals.count;
    shop.btnGetBuy2 = crystals.take;
    shop.videoBuy2 = crystals.mark;
    shop.shadowBuy2 = crystals.cover;
    shop.timeBuy2 = crystals.countdown;
}

// Adds a second way to the coin reward: the press makes the same ShowRewadShop call with buy1 as
// the first shop card. Unlike that card's button, this one is left visible, so it appears whenever
// its window does.
void buildRewardWindowTake(eng::GameObject& rewardWindow, Shop& shop) {
    auto& h = shop;
    shop.btnGetWindowRew = &ui::button(rewardWindow, "btnGetWindowRew", "ui/button/wide_green",
                                       UiRect::centered(400, 440, 336, 120), "ShowRewadShop:buy1", [&h] {
                                           h.hub.PlayPressBtnSound();
                                           h.ShowRewadShop("buy1");
                                       });
    // This mark is not stored in shop and has no pulse, so it simply comes and goes with the
    // button.
    ui::image(*shop.btnGetWindowRew, "videoWindowRew", "ui/mark/video", UiRect::centered(64, 52, 68, 68));
    label(*shop.btnGetWindowRew, "wordGet", 44, UiRect::centered(196, 52, 200, 70));
}

}  // namespace pirouelle
