// A lost run on the frame: interstitial rule per game, lose panel, continue offer and its countdown,
// the rewarded advert's outcomes, the restart plate.
#include <gtest/gtest.h>

#include "frame/game_frame_data.h"
#include "games/duhi/duhi_frame.h"
#include "games/fotoset/fotoset_frame.h"
#include "games/lift/lift_frame.h"
#include "games/para/para_frame.h"
#include "games/parashut/parashut_frame.h"
#include "games/rings/rings_frame.h"
#include "tests/frame/frame_test_game.h"

namespace {

using frame_testing::FrameScene;
using pirouelle::RunFrame;
namespace gf = pirouelle::game_frame;

// Presses the start operation named in the game's data. A failed ASSERT leaves just this helper,
// and the calling test runs on.
void beginRun(FrameScene& s) {
    s.pressOk(s.data.beginOp);
    ASSERT_EQ(s.game().state(), RunFrame::State::Running);
}

// Loses and reports whether the interstitial came first; closes it, so the lose panel can appear.
bool loseRun(FrameScene& s) {
    s.pressOk("testLose");
    // The interstitial comes after a delay set per game. Asking advertShowing before that time has
    // passed would report false for a loss that does bring one.
    s.t.seconds(s.data.interstitialDelay);
    s.t.frames(2);
    const bool interstitial = s.advertShowing();
    if (interstitial) {
        EXPECT_FALSE(s.shown(s.data.losePanelName)) << "the lose panel waits for the interstitial";
        s.closeAdvert();
    }
    EXPECT_TRUE(s.shown(s.data.losePanelName));
    return interstitial;
}

// Needs the continue offer on screen, so it follows loseRun. Watching the advert to its end has to
// put the run back to Running.
void continueRun(FrameScene& s) {
    s.pressOk("showReward");
    s.watchAdvert();
    ASSERT_EQ(s.game().state(), RunFrame::State::Running);
    s.t.seconds(1);  // the next adverts fill
}

TEST(RunFrameLoss, InterstitialOnTheLossesEachGameShowsItOn) {
    struct Case {
        const pirouelle::GameFrameData& data;
        std::vector<bool> interstitial;  // losses 1, 2, 3, ...
    };
    const Case cases[] = {
        {gf::Rings, {true, false, true, false}},
        {gf::Lift, {true, true, false, true}},
        {gf::Parashut, {true, false, true}},
        {gf::Duhi, {true, false, true}},
    };
    for (const Case& c : cases) {
        FrameScene s(c.data);
        beginRun(s);
        // One scene serves the whole row, because the rule goes by the number of losses so far;
        // with a new scene each round would be loss 1. For Lift the third loss goes straight to
        // the lose panel and the fourth has the interstitial again.
        for (size_t i = 0; i < c.interstitial.size(); ++i) {
            EXPECT_EQ(loseRun(s), c.interstitial[i]) << c.data.scene << " loss " << i + 1;
            s.game().contAfterReward();  // back into the run without using the rewarded advert
            s.t.seconds(1);              // the next interstitial fills
        }
    }
}

TEST(RunFrameLoss, EveryLossAfterAContinueMakesTheOfferAgain) {
    FrameScene s(gf::Rings);
    beginRun(s);
    for (int loss = 1; loss <= 3; ++loss) {
        loseRun(s);
        EXPECT_TRUE(s.shown("WindowContinue")) << loss;
        continueRun(s);
    }
    // One continue counted for each of the three rounds.
    EXPECT_EQ(s.calls.cont, 3);
}

TEST(RunFrameLoss, AdvertOutcomeDecidesBetweenContinueAndRestartPlate) {
    struct Case {
        const char* name;
        bool watched;
        int continues;
        RunFrame::State state;
    };
    for (const Case& c : {Case{"watched to the end", true, 1, RunFrame::State::Running},
                          Case{"closed early", false, 0, RunFrame::State::RestartPlate}}) {
        FrameScene s(gf::Rings);
        beginRun(s);
        loseRun(s);
        s.pressOk("showReward");
        // loseRun has already closed the interstitial, so the advert showing now is the rewarded
        // one.
        ASSERT_TRUE(s.advertShowing()) << c.name;
        if (c.watched) s.watchAdvert();
        else s.closeAdvert();
        EXPECT_EQ(s.calls.cont, c.continues) << c.name;
        EXPECT_EQ(s.game().state(), c.state) << c.name;
        // A watched advert takes the lose panel away. One closed early leaves it up with the
        // restart plate on it, and the continue window is gone in both cases.
        EXPECT_EQ(s.shown("panelLose"), !c.watched) << c.name;
        EXPECT_EQ(s.shown("panelZanovo"), !c.watched) << c.name;
        EXPECT_FALSE(s.shown("WindowContinue")) << c.name;
        EXPECT_FALSE(s.ad().flagGame || s.ad().rewFlagGame) << c.name << ": the flags are consumed";
    }
}

TEST(RunFrameLoss, WithoutFillEveryLossShowsTheRestartPlateAtOnce) {
    FrameScene s(gf::Rings, eng::AdFill::None);
    beginRun(s);
    for (int loss = 1; loss <= 3; ++loss) {
        // loseRun is not used here: without fill there is no advert to wait for, and the panels
        // must be up right after the press.
        s.pressOk("testLose");
        EXPECT_FALSE(s.advertShowing());
        EXPECT_TRUE(s.shown("panelLose"));
        EXPECT_TRUE(s.shown("panelZanovo")) << loss;
        EXPECT_FALSE(s.shown("WindowContinue")) << loss;
        EXPECT_FALSE(s.shown("txtContinue")) << loss;
        EXPECT_TRUE(s.shown("wordLost")) << "the plate says what happened";
        EXPECT_EQ(s.text("wordLost"), "You lost!");
        s.game().contAfterReward();  // back into the run for the next loss
    }
}

TEST(RunFrameLoss, CountdownShowsNoThanksWithTheSixAndEndsInTheRestartPlate) {
    FrameScene s(gf::Rings);
    beginRun(s);
    // With the counter at 3 the next loss brings the offer at once, so the frames counted below
    // start at the loss itself.
    s.game().countLoseAds = 3;  // no interstitial this time
    s.game().lose();
    ASSERT_TRUE(s.shown("WindowContinue"));
    EXPECT_FALSE(s.shown("wordLost")) << "the offer's question stands there";
    std::string lastNumber = s.text("numAd");
    int frames = 0;  // since the loss
    // The number is read before each frame runs, so after the loop lastNumber holds what stood
    // there one frame before the button came. The limit of 1000 keeps a button that does not come
    // from hanging the test.
    while (!s.shown("netSpasibo") && frames < 1000) {
        lastNumber = s.text("numAd");
        s.t.frames(1);
        ++frames;
    }
    EXPECT_EQ(lastNumber, "7") << "not before the number 6";
    EXPECT_EQ(s.text("numAd"), "6");
    // Ten numbers share 600 frames, 60 to a number. Going from 10 to 6 takes 4 * 60 = 240 frames,
    // and at 0.001666 a frame the ring is then filled to about 0.4.
    EXPECT_NEAR(pirouelle::view::fill(s.named("ringAd")), 240 * 0.001666f, 0.003f);
    while (!s.shown("panelZanovo") && frames < 1000) {
        s.t.frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 600) << "one tick a frame at 60 frames a second";
    EXPECT_EQ(s.text("numAd"), "0");
    EXPECT_FALSE(s.shown("WindowContinue"));
    EXPECT_FALSE(s.shown("netSpasibo"));
    EXPECT_FALSE(s.shown("txtContinue"));
    EXPECT_TRUE(s.shown("wordLost"));
}

TEST(RunFrameLoss, NoThanksStopsTheCountdown) {
    FrameScene s(gf::Rings);
    beginRun(s);
    s.game().countLoseAds = 3;
    s.pressOk("testLose");
    // Five seconds are 300 frames, past the 240 after which the button appears.
    s.t.seconds(5);
    s.pressOk("btnNet");
    EXPECT_TRUE(s.shown("panelZanovo"));
    const std::string number = s.text("numAd");
    // 300 + 360 frames would run beyond the 600 of the whole countdown, so an unchanged number
    // proves that it has stopped.
    s.t.seconds(6);
    EXPECT_EQ(s.text("numAd"), number);
}

TEST(RunFrameLoss, GamesThatResetOnDeclineDoSoOnEveryWayOut) {
    enum class Way { NoThanks, CountdownEnd, ClosedEarly, NoAdvert };
    for (Way way : {Way::NoThanks, Way::CountdownEnd, Way::ClosedEarly, Way::NoAdvert}) {
        // Of the four ways out, NoAdvert is settled by the fill setting alone. It takes none of
        // the branches below, since the loss itself must already end in the restart plate.
        FrameScene s(gf::Fotoset, way == Way::NoAdvert ? eng::AdFill::None : eng::AdFill::All);
        beginRun(s);
        s.game().countLoseAds = 3;
        s.pressOk("testLose");
        s.t.seconds(1.3);
        if (way == Way::NoThanks) {
            s.t.seconds(5);
            s.pressOk("closeContinuePanel");
        } else if (way == Way::CountdownEnd) {
            // Together with the 1.3 s above this makes 12.3 s, longer than a countdown of 600
            // frames.
            s.t.seconds(11);
        } else if (way == Way::ClosedEarly) {
            s.pressOk("showReward");
            s.closeAdvert();
            s.t.seconds(1);
            EXPECT_TRUE(s.ad().getActiveGame()) << "a new rewarded advert is requested";
        }
        // Exactly one reset: a way out that resets twice fails just as one that does not reset.
        EXPECT_EQ(s.calls.reset, 1) << int(way);
        EXPECT_TRUE(s.shown("PlahaZanovo")) << int(way);
    }
}

TEST(RunFrameLoss, RestartReloadsOrRestartsInPlace) {
    {
        FrameScene s(gf::Rings, eng::AdFill::None);
        beginRun(s);
        s.pressOk("testLose");
        // 99 is a marker. A rebuilt scene replaces it with the starting value 2, while a restart
        // in place would leave it standing.
        s.game().countLoseAds = 99;
        s.pressOk("zanovo");
        s.t.frames(1);
        EXPECT_EQ(s.game().countLoseAds, 2) << "a fresh scene";
        EXPECT_TRUE(s.shown("beginBtn"));
    }
    {
        // Para restarts without loading the scene again: one reset, then a second begin on the
        // same game object, and the run is in play without a press on the start button.
        FrameScene s(gf::Para, eng::AdFill::None);
        beginRun(s);
        s.pressOk("testLose");
        s.pressOk("zanovo");
        EXPECT_EQ(s.calls.reset, 1);
        EXPECT_EQ(s.calls.begin, 2);
        EXPECT_FALSE(s.shown("panelLose"));
        EXPECT_EQ(s.game().state(), RunFrame::State::Running);
    }
}

TEST(RunFrameLoss, PauseFreezesAndContinueResumes) {
    FrameScene s(gf::Rings);
    beginRun(s);
    s.pressOk("pause");
    EXPECT_EQ(s.calls.pause, 1);
    EXPECT_TRUE(s.shown("panelPause"));
    EXPECT_FALSE(s.shown("panelStart"));
    EXPECT_TRUE(s.shown("wordCont"));
    EXPECT_EQ(s.text("wordCont"), "Continue") << "both buttons are labelled";
    EXPECT_EQ(s.text("wordExit2"), "Exit");
    s.pressOk("cont");
    EXPECT_EQ(s.calls.resume, 1);
    EXPECT_FALSE(s.shown("panelMain"));
    // Pauses a second time, because exit is pressed from the pause panel. The frame after it lets
    // the scene change happen.
    s.pressOk("pause");
    s.pressOk("exit");
    s.t.frames(1);
    EXPECT_EQ(s.t.engine.scenes().activeName(), "Main");
}

}  // namespace
