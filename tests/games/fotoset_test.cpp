// The photo shoot: where targets are thrown from and how hard, the throwers' waits and the praise
// words; and whole runs in the real scene played by tapping the cameras as they fly, with misses,
// bombs, pause, losses with and without adverts, continues, restarts, a win and its lock.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "games/fotoset/foto_model.h"
#include "games/fotoset/throw_rules.h"
#include "platform/ads/ad_network.h"
#include "platform/audio/audio.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"
#include "games/fotoset/pop_up.h"
#include "games/fotoset/foto_templates.h"
#include "tests/support/play_game.h"

namespace {

namespace fs = pirouelle::fotoset;
using pirouelle::FotoModel;

// Rounds instead of casting, since a float step can land a hair low: 2.2999999 times 10 gives 23
// here, where a plain cast would cut it to 22.
int tenths(float v) { return int(std::lround(v * 10)); }
int hundredths(float v) { return int(std::lround(v * 100)); }

// ---- Rules -------------------------------------------------------------------------------------------

TEST(FotosetRules, StartXIsATenthStepFromMinus24To23AndNever24) {
    // A fixed seed gives the same engine sequence on every run. With 48 possible values, 5000
    // draws hit each about a hundred times if they are evenly likely, so both ends should turn up.
    std::mt19937 r(5);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const float x = fs::throwX(r);
        // Checks the grid itself: 0.05 would become 0.5, which rounds to 1 and misses by far more
        // than the tolerance. Without this, the rounding in `tenths` would hide values between
        // steps.
        EXPECT_NEAR(x * 10, float(tenths(x)), 1e-3f);
        seen.insert(tenths(x));
    }
    EXPECT_EQ(*seen.begin(), -24);
    EXPECT_EQ(*seen.rbegin(), 23) << "the upper bound is excluded";
    // From -24 to 23 is 24 + 23 + 1 = 48 whole numbers, so together with the two end checks the
    // size proves that no step is skipped.
    EXPECT_EQ(seen.size(), 48u);
}

// Looks for the exact ends of each range, not merely for values inside it, so a range that is too
// narrow fails as well as one that is too wide. The ranges hold from 139 to 211 hundredths, few
// enough for 6000 draws to reach both ends.
TEST(FotosetRules, SidewaysPushLeansTowardTheMiddleByTheStartX) {
    struct Case {
        float x;
        int lo, hi;  // hundredths, both ends included
    };
    const Case cases[] = {
        {0.0f, -110, 100},   // the middle: either way
        {-2.4f, 75, 214},    // the left edge: to the right
        {-2.2f, 60, 199},
        {-0.1f, -102, 36},   // just left of the middle: either way, mostly left
        {0.1f, -37, 101},
        {2.2f, -200, -61},
        {2.3f, -207, -68},   // the right edge: to the left
    };
    std::mt19937 r(8);
    for (const Case& c : cases) {
        // Both start values lie outside every range in the table, so the first draw replaces them
        // and what remains comes from real draws.
        int lo = 1000, hi = -1000;
        for (int i = 0; i < 6000; ++i) {
            const int v = hundredths(fs::throwImpulseX(r, c.x));
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_EQ(lo, c.lo) << "x " << c.x;
        EXPECT_EQ(hi, c.hi) << "x " << c.x;
    }
}

TEST(FotosetRules, UpwardPushIsAWholeElevenToThirteen) {
    std::mt19937 r(2);
    std::set<float> seen;
    // The set compares floats exactly. That works because 11, 12 and 13 have exact float values,
    // and a push with any fraction would add a fourth member and fail the comparison.
    for (int i = 0; i < 500; ++i) seen.insert(fs::throwImpulseY(r));
    EXPECT_EQ(seen, (std::set<float>{11, 12, 13}));
}

// The table holds the counts on both sides of every change it expects: photo waits change at 9,
// 15, 22 and 31 photos, bomb waits at 11, 22 and 31. Moving a threshold by one photo breaks a row,
// so change the rule and the table together.
TEST(FotosetRules, ThrowersWaitByThePhotosTaken) {
    struct Case {
        int count;
        // The bounds are in tenths of what `photoWait` returns, with `hi` left out: {12, 25} gives
        // waits from 1.2 up to 2.4.
        fs::WaitRange photo, bomb;
    };
    const Case cases[] = {{0, {12, 25}, {5, 20}},  {8, {12, 25}, {5, 20}},  {9, {10, 30}, {5, 20}},
                          {10, {10, 30}, {5, 20}}, {11, {10, 30}, {8, 25}}, {14, {10, 30}, {8, 25}},
                          {15, {10, 25}, {8, 25}}, {21, {10, 25}, {8, 25}}, {22, {5, 16}, {4, 15}},
                          {30, {5, 16}, {4, 15}},  {31, {12, 25}, {20, 40}}, {34, {12, 25}, {20, 40}}};
    for (const Case& c : cases) {
        EXPECT_EQ(fs::photoWaitRange(c.count).lo, c.photo.lo) << c.count;
        EXPECT_EQ(fs::photoWaitRange(c.count).hi, c.photo.hi) << c.count;
        EXPECT_EQ(fs::bombWaitRange(c.count).lo, c.bomb.lo) << c.count;
        EXPECT_EQ(fs::bombWaitRange(c.count).hi, c.bomb.hi) << c.count;
    }
    std::mt19937 r(4);
    double longest = 0;
    for (int i = 0; i < 2000; ++i) longest = std::max(longest, fs::photoWait(r, 0));
    EXPECT_NEAR(longest, 2.4, 1e-9) << "the wait's upper bound is excluded";
}

TEST(FotosetRules, PraiseWordsForTheFirstAndEveryFifthPhoto) {
    // The argument is the number of photos taken before this one, so 0, 5, 10 and 15 stand for the
    // 1st, 6th, 11th and 16th photo.
    for (int before = 0; before < 16; ++before) EXPECT_EQ(fs::earnsPraise(before), before % 5 == 0) << before;
    const fs::Praise words[] = {fs::Praise::Perfect, fs::Praise::Great, fs::Praise::Cool, fs::Praise::Perfect,
                                fs::Praise::Great};
    // Draws run from 1 to 5, hence the `d - 1`. Perfect answers to 1 and 4, Great to 2 and 5, and
    // Cool to 3 alone.
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(fs::praiseOf(d), words[d - 1]) << d;
}

// ---- The real scene ----------------------------------------------------------------------------------

struct FotoGame : testing_support::PlayGame<FotoModel> {
    // The outfit paths are what the start test reads back as sprites, and a pet is set as well so
    // that its absence from the scene means something. With "fill" a lost run gets a continue
    // offer; with "none" it goes straight to the restart plate.
    explicit FotoGame(const std::string& name, const char* ads = "fill")
        : PlayGame({"Fotoset", "fotoset", "begin",
                    {{"PathUp", "blusa/5"}, {"PathDown", "jubka/2"}, {"PathShoes", "shoes/3"}, {"PathPet", "pet/2"}}},
                   name, ads) {}
    size_t named(const std::string& name) { return t.engine.scenes().findAllByName(name).size(); }
    // A snapshot to take before an action and hand to `added` after it, so that words or marks
    // still on screen from an earlier photo are not counted again.
    std::set<eng::GameObject*> all(const std::string& name) {
        auto found = t.engine.scenes().findAllByName(name);
        return {found.begin(), found.end()};
    }
    // Objects of that name that were not there before.
    std::vector<eng::GameObject*> added(const std::string& name, const std::set<eng::GameObject*>& before) {
        std::vector<eng::GameObject*> out;
        for (eng::GameObject* o : t.engine.scenes().findAllByName(name))
            if (!before.count(o)) out.push_back(o);
        return out;
    }

    // A thrown object of that tag well inside the screen, the newest first.
    eng::GameObject* flying(const std::string& tag, float above = -3.0f) {
        // Walks the list from the back, where the latest throws are. The height and side limits
        // skip objects that are still entering or nearly out: with the default limit, one at y
        // -3.2 is passed over.
        for (auto it = g().obj.rbegin(); it != g().obj.rend(); ++it)
            if ((*it)->compareTag(tag) && (*it)->worldPosition().y > above && std::fabs((*it)->worldPosition().x) < 2.6f)
                return *it;
        return nullptr;
    }
    // Counts only what the game holds in `obj`, the list of thrown objects, while `named` searches
    // the scenes by object name.
    size_t inAir(const std::string& tag) {
        size_t n = 0;
        for (eng::GameObject* o : g().obj) n += o->compareTag(tag);
        return n;
    }
    // A real press and release where the object is.
    void tap(eng::GameObject& o) {
        // The position is copied before the press because the press may already take the camera or
        // clear the air. The release then goes to the same point without touching `o` again.
        const eng::Vec3 at = o.worldPosition();
        run({{"cmd", "pointer"}, {"action", "down"}, {"world", {at.x, at.y}}});
        run({{"cmd", "pointer"}, {"action", "up"}, {"world", {at.x, at.y}}});
        t.frames(1);
    }
    // Takes photos as the cameras fly in; bombs are left to fall.
    void takePhotos(int n) {
        // An ASSERT leaves only this helper, not the test that called it. That is why callers
        // check HasFatalFailure straight afterwards; without the check a test would go on with too
        // few photos.
        for (int i = 0; i < n; ++i) {
            eng::GameObject* cam = nullptr;
            ASSERT_TRUE(waitFor([&] { return (cam = flying("Foto")) != nullptr; }, 5))
                << "no camera came for photo " << g().count + 1;
            // Each tap has to raise the count by exactly one, so a missed camera is reported at
            // the photo where it happened and not later as a wrong total.
            const int before = g().count;
            tap(*cam);
            ASSERT_EQ(g().count, before + 1) << "the tap missed the camera";
        }
    }
    bool played(const std::string& clip) {
        bool found = false;
        for (const eng::PlayedSound& p : t.engine.audio().takePlayed()) found |= p.clip == clip;
        return found;
    }
};

TEST(FotosetScene, StartsWithTheLevelsCounterThreeLivesAndTheGirlInHerOutfit) {
    FotoGame game("start");
    // The goal depends on the entry: 2 gives 20 photos here, while the plain `enter()` of the run
    // tests gives 15.
    game.enter(2);
    EXPECT_EQ(game.text("countTxt"), "0/20");
    EXPECT_TRUE(game.shown("panelStart"));
    EXPECT_TRUE(game.shown("startGO"));
    EXPECT_TRUE(game.shown("beginBtn"));
    EXPECT_FALSE(game.shown("pauseGO"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(game.shown("fotoLive" + std::to_string(i)));
    EXPECT_EQ(game.object("up")["sprite"], "blusa/5");
    EXPECT_EQ(game.object("shoes")["sprite"], "shoes/3");
    EXPECT_TRUE(game.object("pet").is_null());
    EXPECT_FALSE(game.shown("closeWindowFinish")) << "before a win the start panel stays";
    game.snap("start");
}

TEST(FotosetScene, PraiseOnTheFirstAndSixthPhotoAndTheFirstBombWithTheSeventh) {
    FotoGame game("praise");
    game.enter();
    game.begin();
    EXPECT_FALSE(game.shown("panelStart"));
    const std::set<std::string> words{"games/fotoset/word/perfect", "games/fotoset/word/great",
                                      "games/fotoset/word/cool"};
    for (int photo = 1; photo <= 7; ++photo) {
        // Fresh snapshots on each round, so the sizes below are what this one tap added.
        const auto wordsBefore = game.all("nadpis"), plusBefore = game.all("plus1");
        EXPECT_EQ(game.inAir("Bomb"), 0u) << "no bomb before the 7th photo";
        game.takePhotos(1);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        const auto newWords = game.added("nadpis", wordsBefore), newPlus = game.added("plus1", plusBefore);
        // The same rule as `earnsPraise` seen from the photo's own number: photo 6 is taken with 5
        // before it, and 5 % 5 is 0. A praise word takes the place of the plus mark, so each photo
        // adds one or the other.
        const bool praise = photo == 1 || photo == 6;
        EXPECT_EQ(newWords.size(), praise ? 1u : 0u) << "photo " << photo;
        EXPECT_EQ(newPlus.size(), praise ? 0u : 1u) << "photo " << photo;
        for (eng::GameObject* w : newWords)
            EXPECT_TRUE(words.count(w->children()[0]->get<eng::SpriteRenderer>()->sprite)) << "photo " << photo;
        if (photo == 1) game.snap("run");
    }
    // Checked right after the tap, with no waiting, so the bomb has to be thrown by the seventh
    // photo itself and not after a bomb wait.
    EXPECT_EQ(game.inAir("Bomb"), 1u) << "the first bomb comes with the 7th photo";
    EXPECT_EQ(game.text("countTxt"), "7/15");
    EXPECT_TRUE(game.played("photoSnap"));
}

TEST(FotosetScene, APraiseWordNearASideStaysWholeOnTheScreen) {
    FotoGame game("praise-side");
    game.enter();
    // Two points near the left and right edges, one more on the right a little further in, and two
    // around the middle where the word needs no shifting.
    for (float x : {-2.7f, -1.0f, 0.0f, 2.2f, 2.7f}) {
        SCOPED_TRACE(x);
        const auto before = game.all("nadpis");
        // Set again on each round because `lightApp` is called directly, without a camera: a count
        // of 0 earns praise, as 0 % 5 is 0.
        game.g().count = 0;  // a photo that earns a praise word
        game.g().lightApp(x, 0, 0);
        const auto words = game.added("nadpis", before);
        ASSERT_EQ(words.size(), 1u);
        // At its largest, on its way in.
        const float half = pirouelle::fotoset::kPraiseWidth * pirouelle::fotoset::PopUp::kOvershoot / 2;
        // The word is centred on its position, so its edges are this plus or minus half of its
        // widest size, and both must stay within the screen's half width.
        const float at = words[0]->worldPosition().x;
        EXPECT_LE(at + half, pirouelle::fotoset::kScreenHalfWidth);
        EXPECT_GE(at - half, -pirouelle::fotoset::kScreenHalfWidth);
        // Taps at -1 and 0 must keep their place exactly. Nearer the sides the word may move
        // inward by up to 2, so for a tap at 2.7 any centre from 0.7 passes here, and the two edge
        // checks above do the rest.
        EXPECT_NEAR(at, x, std::fabs(x) > 1.5f ? 2.0f : 1e-4f) << "where the tap was, when it fits";
    }
}

TEST(FotosetScene, MissedBombsCostNothingAndAMissedPhotoCostsALifeWhileAnotherIsTaken) {
    FotoGame game("misses");
    game.enter();
    game.begin();
    game.takePhotos(7);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // Photos are taken while bombs fly by and fall out.
    int bombsFallen = 0;
    // Remembers every bomb ever seen in the air. One that is in this set but no longer in `obj`
    // has fallen out, as the loop taps only cameras.
    std::set<eng::GameObject*> bombs;
    // The bound of 720 rounds keeps the test from hanging if bombs stop coming; the ASSERT after
    // the loop then reports it.
    for (int f = 0; f < 60 * 12 && bombsFallen < 2; ++f) {
        for (eng::GameObject* o : game.g().obj)
            if (o->compareTag("Bomb")) bombs.insert(o);
        // Cameras have to be taken all the while, otherwise a dropped photo would cost a life and
        // the check for three lives could not tell it from a bomb's cost.
        if (eng::GameObject* cam = game.flying("Foto")) game.tap(*cam);
        else game.t.frames(1);
        // Counted anew on each pass. The set keeps bombs that are gone, so adding to the old total
        // would count the same bomb again every frame.
        bombsFallen = 0;
        for (eng::GameObject* b : bombs) bombsFallen += std::find(game.g().obj.begin(), game.g().obj.end(), b) == game.g().obj.end();
    }
    ASSERT_GE(bombsFallen, 2);
    EXPECT_EQ(game.g().countFoto, 3);
    // A win clears the air and stops the throwing, which would leave the second half of the test
    // with no cameras to wait for.
    ASSERT_LT(game.g().count, 15) << "the run must not be won yet";

    // Two cameras in the air: the newer is taken, the older drops out and costs a life.
    ASSERT_TRUE(game.waitFor([&] { return game.inAir("Foto") >= 2; }, 20));
    // New throws are added at the end of `obj`, so the first camera from the front is the oldest
    // one in the air.
    eng::GameObject* older = nullptr;
    for (eng::GameObject* o : game.g().obj)
        if (o->compareTag("Foto")) { older = o; break; }
    // Runs until the older camera has left the list, for at most 600 rounds. It is never tapped,
    // so it can only leave by dropping out.
    for (int f = 0; f < 600 && std::find(game.g().obj.begin(), game.g().obj.end(), older) != game.g().obj.end(); ++f) {
        eng::GameObject* cam = game.flying("Foto");
        // `flying` may return the older camera itself when no newer one is within its limits; then
        // a frame passes and nothing is tapped.
        if (cam && cam != older) game.tap(*cam);
        else game.t.frames(1);
    }
    game.played("");
    EXPECT_EQ(game.g().countFoto, 2);
    // Life icons go out from the highest index down: with two lives left, 0 and 1 stay lit and 2
    // is dark.
    EXPECT_FALSE(game.shown("fotoLive2"));
    EXPECT_TRUE(game.shown("fotoLive1"));
    EXPECT_GE(game.named("krest"), 1u);
}

TEST(FotosetScene, ABombEndsTheRunAndAContinueKeepsTheLivesAndThePhotos) {
    FotoGame game("bomb");
    game.enter();
    game.begin();
    game.takePhotos(7);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    eng::GameObject* bomb = nullptr;
    ASSERT_TRUE(game.waitFor([&] { return (bomb = game.flying("Bomb", -2.5f)) != nullptr; }, 5));
    // Empties the list of sounds first, so the "boom" found below has to come from this tap.
    game.t.engine.audio().takePlayed();
    const int photos = game.g().count;
    game.tap(*bomb);
    EXPECT_TRUE(game.played("boom"));
    EXPECT_EQ(game.named("boomPrfb"), 1u);
    EXPECT_TRUE(game.g().obj.empty()) << "everything in the air goes";
    // The run is lost although no life is: the bomb ends it directly, and the continue later
    // relies on this untouched count.
    EXPECT_EQ(game.g().countFoto, 3);
    game.snap("bomb");

    // The first loss of the visit: the interstitial 1.3 s after the bomb, the lose panel after it.
    game.t.seconds(1.1);
    EXPECT_FALSE(game.t.engine.ads().showing());
    EXPECT_FALSE(game.shown("PlahaLose"));
    // 1.1 + 0.3 = 1.4 s, so the two checks stand on either side of the 1.3 s delay.
    game.t.seconds(0.3);
    ASSERT_TRUE(game.t.engine.ads().showing());
    EXPECT_FALSE(game.shown("PlahaLose"));
    game.t.engine.ads().closeCurrent();
    game.t.frames(2);
    EXPECT_TRUE(game.shown("PlahaLose"));
    EXPECT_TRUE(game.shown("WindowContinue"));
    EXPECT_FALSE(game.shown("PlahaZanovo"));
    game.t.seconds(4.5);
    game.snap("lose");

    game.run({{"cmd", "press"}, {"op", "showReward"}});
    // The advert is left to run to its end, which is what earns the continue. Closing it early
    // resets the run instead, as AnOfferEndedWithoutAContinueResetsTheRun shows.
    ASSERT_TRUE(game.waitFor([&] { return !game.t.engine.ads().showing(); }, 8));
    game.t.frames(2);
    EXPECT_FALSE(game.shown("PlahaLose"));
    EXPECT_EQ(game.g().countFoto, 3) << "a run lost by a bomb keeps its lives";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(game.shown("fotoLive" + std::to_string(i)));
    EXPECT_EQ(game.g().count, photos);
    EXPECT_EQ(game.text("countTxt"), std::to_string(photos) + "/15");
    EXPECT_EQ(game.inAir("Bomb"), 1u) << "the bomb thrower starts again at once";
    // Just past the 1.3 s that the first photo waits after a continue, so at least one camera must
    // be up.
    game.t.seconds(1.4);
    EXPECT_GE(game.inAir("Foto"), 1u);
}

TEST(FotosetScene, PauseClearsTheAirWithoutCostAndContinueThrowsABombFirst) {
    FotoGame game("pause");
    game.enter();
    game.begin();
    game.takePhotos(7);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(game.waitFor([&] { return !game.g().obj.empty(); }, 3));
    game.run({{"cmd", "press"}, {"op", "pause"}});
    EXPECT_TRUE(game.g().obj.empty());
    EXPECT_TRUE(game.shown("pauseGO"));
    EXPECT_FALSE(game.shown("startGO"));
    EXPECT_EQ(game.text("countInPause"), "7/15");
    game.snap("pause");
    // Longer than any wait at 7 photos, which stays under 2.5 s for cameras and 2 s for bombs, so
    // a thrower left running would have shown itself.
    game.t.seconds(4);
    EXPECT_EQ(game.g().countFoto, 3);
    EXPECT_TRUE(game.g().obj.empty()) << "nothing is thrown while paused";

    game.run({{"cmd", "press"}, {"op", "cont"}});
    EXPECT_FALSE(game.shown("panelStart"));
    EXPECT_EQ(game.inAir("Bomb"), 1u);
    EXPECT_EQ(game.inAir("Foto"), 0u);
    game.t.seconds(1.2);
    EXPECT_EQ(game.inAir("Foto"), 0u) << "the first photo waits 1.3 s";
    // 1.2 + 0.15 = 1.35 s, which brackets the 1.3 s wait from both sides.
    game.t.seconds(0.15);
    EXPECT_EQ(game.inAir("Foto"), 1u);
}

// Lets three cameras drop; returns after the lose step has shown the lose panel (closing an
// interstitial if one comes).
void loseByMisses(FotoGame& game) {
    // Nothing is tapped here, so every camera falls and costs a life until none is left, while the
    // photo count stays as the caller left it.
    ASSERT_TRUE(game.waitFor([&] { return game.g().countFoto == 0; }, 30));
    EXPECT_TRUE(game.g().obj.empty());
    // Goes past the 1.3 s between the loss and the lose step; checking sooner would find neither
    // advert nor panel.
    game.t.seconds(1.4);
    if (game.t.engine.ads().showing()) {
        game.t.engine.ads().closeCurrent();
        game.t.frames(2);
    }
    EXPECT_TRUE(game.shown("PlahaLose"));
}

TEST(FotosetScene, ALostRunRestartsFromNoughtWithOrWithoutAnOfferFirst) {
    // Both ways to the restart plate go through the same steps, and the flag `offer` below marks
    // where they differ.
    for (const char* ads : {"none", "fill"}) {
        FotoGame game(std::string("restart-") + ads, ads);
        game.enter();
        game.begin();
        game.takePhotos(2);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        loseByMisses(game);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        const bool offer = std::string(ads) == "fill";
        if (offer) {
            ASSERT_TRUE(game.shown("WindowContinue"));
            game.t.seconds(4.5);
            game.run({{"cmd", "press"}, {"op", "closeContinuePanel"}});
        }
        EXPECT_TRUE(game.shown("PlahaZanovo")) << ads;
        EXPECT_FALSE(game.shown("WindowContinue")) << ads;
        // A declined offer resets the run; without an offer the plate still shows the run as it ended.
        EXPECT_EQ(game.text("countTxt"), offer ? "0/15" : "2/15") << ads;
        // The icons follow the reset too: all three are lit again after a declined offer, and all
        // three are dark where the run still stands at no lives.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(game.shown("fotoLive" + std::to_string(i)), offer) << ads;
        game.snap(std::string("restart_") + ads);

        // With "none" this press does the reset; with "fill" it finds the run already reset. From
        // here on both must look the same.
        game.run({{"cmd", "press"}, {"op", "zanovo"}});
        EXPECT_FALSE(game.shown("PlahaLose"));
        EXPECT_EQ(game.g().count, 0);
        EXPECT_EQ(game.g().countFoto, 3);
        EXPECT_EQ(game.text("countTxt"), "0/15") << ads;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(game.shown("fotoLive" + std::to_string(i))) << ads;
        // Shows that the throwers really started again, which the counters alone would not prove.
        game.takePhotos(1);
        EXPECT_EQ(game.text("countTxt"), "1/15") << ads;
    }
}

TEST(FotosetScene, AContinueAfterTheThirdMissGivesTwoLivesAndKeepsThePhotos) {
    FotoGame game("continue-misses");
    game.enter();
    game.begin();
    // One more than the seventh photo, so that the continue has to bring back the bomb thrower as
    // well as the cameras.
    game.takePhotos(8);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    loseByMisses(game);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const int photos = game.g().count;
    ASSERT_TRUE(game.shown("WindowContinue"));
    game.run({{"cmd", "press"}, {"op", "showReward"}});
    ASSERT_TRUE(game.waitFor([&] { return !game.t.engine.ads().showing(); }, 8));
    game.t.frames(2);
    EXPECT_FALSE(game.shown("PlahaLose"));
    // Unlike a run ended by a bomb, this one has no lives left to keep, so the continue hands out
    // two, and the third icon stays dark.
    EXPECT_EQ(game.g().countFoto, 2);
    EXPECT_TRUE(game.shown("fotoLive0"));
    EXPECT_TRUE(game.shown("fotoLive1"));
    EXPECT_FALSE(game.shown("fotoLive2"));
    EXPECT_EQ(game.g().count, photos);
    EXPECT_EQ(game.text("countTxt"), std::to_string(photos) + "/15");
    EXPECT_EQ(game.inAir("Bomb"), 1u) << "past the 7th photo the bombs come back at once";
    game.takePhotos(1);
    EXPECT_EQ(game.g().count, photos + 1);
}

// However the offer ends without a continue, the run is reset and the restart plate shown.
TEST(FotosetScene, AnOfferEndedWithoutAContinueResetsTheRun) {
    enum class End { NoThanks, CountdownRunsOut, AdvertClosedEarly };
    for (End end : {End::NoThanks, End::CountdownRunsOut, End::AdvertClosedEarly}) {
        const std::string what = "end " + std::to_string(int(end));
        FotoGame game("offer-" + std::to_string(int(end)));
        game.enter();
        game.begin();
        game.takePhotos(3);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        loseByMisses(game);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        ASSERT_TRUE(game.shown("WindowContinue")) << what;
        EXPECT_EQ(game.text("countTxt"), "3/15") << "the offer shows the run as it is";
        // Read before the offer ends, so that a request made because of the closed advert shows up
        // as a higher number.
        const int requests = game.t.engine.ads().requestCount();
        switch (end) {
            case End::NoThanks:
                game.t.seconds(4.5);
                game.run({{"cmd", "press"}, {"op", "closeContinuePanel"}});
                break;
            case End::CountdownRunsOut:
                // 600 ticks of at least a frame each.
                game.t.seconds(9.7);
                EXPECT_FALSE(game.shown("PlahaZanovo")) << what;
                // At 60 frames a second 600 ticks take 10 s: the plate must still be hidden after
                // 9.7 s and be there after 10.2 s.
                game.t.seconds(0.5);
                break;
            case End::AdvertClosedEarly:
                game.run({{"cmd", "press"}, {"op", "showReward"}});
                game.t.seconds(1);
                ASSERT_TRUE(game.t.engine.ads().showing());
                // Closed one second in, before the advert has run its course, so no continue is
                // granted.
                game.t.engine.ads().closeCurrent();
                game.t.frames(3);
                EXPECT_GT(game.t.engine.ads().requestCount(), requests) << "a new rewarded advert is asked for";
                break;
        }
        EXPECT_TRUE(game.shown("PlahaLose")) << what;
        EXPECT_TRUE(game.shown("PlahaZanovo")) << what;
        EXPECT_FALSE(game.shown("WindowContinue")) << what;
        EXPECT_FALSE(game.shown("netSpasibo")) << what;
        EXPECT_EQ(game.text("countTxt"), "0/15") << what;
        EXPECT_EQ(game.g().count, 0) << what;
        EXPECT_EQ(game.g().countFoto, 3) << what;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(game.shown("fotoLive" + std::to_string(i))) << what;
    }
}

TEST(FotosetScene, WinnerDrawPaysCrystalsOnlyForSeven) {
    FotoGame game("draw");
    game.enter(5);
    struct Case {
        int d;
        const char* amount;
        const char* sprite;
    };
    // 7 pays crystals, 6 is its nearest neighbour and 1 the lowest draw tried, so a crystal rule
    // that is off by one fails. The amounts belong to the level entered above; the level 1 win
    // below pays 1 or 25.
    for (const Case& c : {Case{7, "6", "ui/currency/crystal"}, Case{6, "70", "ui/currency/coin"},
                          Case{1, "70", "ui/currency/coin"}}) {
        ASSERT_TRUE(game.drawWinner(c.d)) << c.d;
        EXPECT_EQ(game.text("countTxtWin"), c.amount) << "d = " << c.d;
        EXPECT_EQ(game.object("imageValueWin")["sprite"], c.sprite) << "d = " << c.d;
    }
}

TEST(FotosetScene, AWonRunLightsTheStudioPaysAndRestsForEightMinutes) {
    FotoGame game("win");
    game.enter(1, 0);
    // Read before the run so that the payout can be checked as a difference, whatever the store
    // held at the start.
    const int coins = game.store().getInt("Coin"), crystals = game.store().getInt("Crystall");
    game.begin();
    game.takePhotos(15);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_EQ(game.text("countTxt"), "15/15");
    EXPECT_TRUE(game.g().obj.empty());
    EXPECT_FALSE(game.object("pauseBtn")["interactable"].get<bool>());
    EXPECT_EQ(game.store().getString("FotoModel"), "close");
    // This must come before any time passes in the test: the saved text is the moment of the win,
    // and the clock would have moved on.
    EXPECT_EQ(game.store().getString("DataModel"), game.t.engine.clock().nowText());
    EXPECT_TRUE(game.shown("crown"));
    for (int i = 0; i < 3; ++i) {
        // The marks are already set at the win, before their stars are shown. They are drawn, so
        // only the range from 7 to 10 is checked.
        const int mark = std::stoi(game.text("starsTxt" + std::to_string(i)));
        EXPECT_GE(mark, 7);
        EXPECT_LE(mark, 10);
    }
    // The lights flash in turn, then the judges' stars are all up.
    game.t.seconds(0.45);
    EXPECT_TRUE(game.shown("lightsFinish0"));
    // 0.45 + 0.6 = 1.05 s after the win: the third light is on while only the first star has come
    // up, so the two sequences overlap.
    game.t.seconds(0.6);
    EXPECT_TRUE(game.shown("lightsFinish2"));
    EXPECT_TRUE(game.shown("stars0"));
    EXPECT_FALSE(game.shown("stars1"));
    // 1.65 s after the win all the stars are up and the lights are out, but the prize panel has
    // yet to come.
    game.t.seconds(0.6);
    EXPECT_TRUE(game.shown("stars2"));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(game.shown("lightsFinish" + std::to_string(i)));
    EXPECT_FALSE(game.shown("panelWinnerCount"));
    game.snap("judges");
    ASSERT_TRUE(game.waitFor([&] { return game.shown("panelWinnerCount"); }, 1.2));
    game.t.seconds(0.5);
    game.snap("winner");

    // The draw is not forced here, so either prize may come. The amounts expected below are worked
    // out from the one drawn, and the other currency must stay as it was.
    const bool crystal = game.g().tWinner == 6;
    EXPECT_EQ(game.text("countTxtWin"), crystal ? "1" : "25");
    game.run({{"cmd", "press"}, {"op", "getRewardWinner"}});
    ASSERT_TRUE(game.waitFor([&] { return game.shown("timePanel"); }, 5));
    EXPECT_EQ(game.store().getInt("Coin"), coins + (crystal ? 0 : 25));
    EXPECT_EQ(game.store().getInt("Crystall"), crystals + (crystal ? 1 : 0));
    EXPECT_EQ(game.store().getInt("Experience"), 5);
    EXPECT_EQ(game.text("txtTime"), "08:00");
    EXPECT_FALSE(game.shown("beginBtn"));
    EXPECT_TRUE(game.object("pauseBtn")["interactable"].get<bool>());
    game.snap("locked");

    // The start panel can be put away to look at the stage; the pause button shows only the start content.
    game.run({{"cmd", "press"}, {"op", "closeWindowFinish"}});
    EXPECT_FALSE(game.shown("panelStart"));
    EXPECT_TRUE(game.shown("crown"));
    game.t.seconds(3);
    EXPECT_TRUE(game.g().obj.empty()) << "nothing is thrown after the win";
    // The same press that opens the pause content during a run opens the start content once the
    // run is over.
    game.run({{"cmd", "press"}, {"op", "pause"}});
    EXPECT_TRUE(game.shown("panelStart"));
    EXPECT_TRUE(game.shown("startGO"));
    EXPECT_FALSE(game.shown("pauseGO"));
    EXPECT_TRUE(game.shown("timePanel"));

    // 3 + 478 = 481 s since the lock panel was seen, just over the 480 s of the eight minutes.
    game.t.seconds(478);
    game.t.frames(2);
    EXPECT_EQ(game.store().getString("FotoModel"), "open");
    EXPECT_TRUE(game.shown("beginBtn"));
    EXPECT_FALSE(game.shown("timePanel"));

    // A new run of the visit starts fresh.
    game.begin();
    EXPECT_EQ(game.text("countTxt"), "0/15");
    EXPECT_FALSE(game.shown("crown"));
    // The end of the last run must be cleared along with the counter and the crown; the photo
    // taken below then shows that cameras fly and count again.
    EXPECT_FALSE(game.g().flagGameEnd);
    EXPECT_FALSE(game.shown("closeWindowFinish"));
    game.takePhotos(1);
    EXPECT_EQ(game.g().count, 1);
}

}  // namespace
