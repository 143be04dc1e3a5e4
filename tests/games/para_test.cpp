// The pairs game in the real scene, played by turning cards: the deal, the locked board while an
// attempt is judged, wins and the record, the clock by level, pause, losing by time, the continue and
// the restart on the same board.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/view.h"
#include "games/para/para.h"
#include "platform/ads/ad_network.h"
#include "platform/time/clock.h"
#include "tests/support/play_game.h"

namespace {

using json = nlohmann::json;
using pirouelle::Para;

// Card k is two scene objects with the same number: redCard k is its back and imageShell k its
// face. Helpers and tests below name a card by k alone, so the two sets must stay numbered alike.
struct ParaGame : testing_support::PlayGame<Para> {
    explicit ParaGame(const std::string& name, const char* ads = "fill")
        : PlayGame({"Para", "para", "StartGame", {{"PathUp", "blusa/5"}, {"PathPet", "pet/2"}}}, name, ads) {}
    // The card number travels inside the op, so card 7 is "pressRed:7". No time passes here, so a
    // test can look at the board between two turns.
    void turn(int k) { run({{"cmd", "press"}, {"op", "pressRed:" + std::to_string(k)}}); }
    // Reads the picture from the face object even while that face is hidden, which lets a test
    // know the deal without turning a card.
    std::string face(int k) { return pirouelle::view::picture(g().imageShell[size_t(k)]); }
    // The cards of each picture, as dealt.
    std::vector<std::pair<int, int>> pairs() {
        // The map sorts by picture name, so the order of the pairs stays the same from call to
        // call until the faces are dealt again. Pairs already found are still listed, because
        // faces are read and not visibility. The tests rely on both: after findPairs(9), the entry
        // at index 9 is the one left on the board.
        std::map<std::string, std::vector<int>> byPicture;
        for (int k = 0; k < Para::kCards; ++k) byPicture[face(k)].push_back(k);
        std::vector<std::pair<int, int>> out;
        for (auto& [picture, cards] : byPicture) {
            // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
            // returns a value. A picture without exactly two cards is reported and left out, so
            // the list comes back short.
            EXPECT_EQ(cards.size(), 2u) << picture;
            if (cards.size() == 2) out.push_back({cards[0], cards[1]});
        }
        return out;
    }
    // Turns a and b and waits out the verdict.
    void attempt(int a, int b) {
        // The extra 0.05 s carries the wait just past the verdict, so on return the cards are
        // either off the board or turned back.
        turn(a);
        turn(b);
        t.seconds(Para::kJudgeSeconds + 0.05);
    }
    // Two cards of different pictures, from the pairs findPairs comes to last.
    void missOnce() {
        // With ten pairs this turns the first cards of pairs 9 and 8. Both must still lie on the
        // board, so at most eight pairs may have been found before, and a list of fewer than two
        // pairs would underflow the index.
        auto p = pairs();
        attempt(p[p.size() - 1].first, p[p.size() - 2].first);
    }
    // Finds n pairs without a wrong turn.
    void findPairs(size_t n) {
        // Starts from the front of the list each time and does not skip pairs already found, so it
        // is meant to be called once per deal. A second call would press cards that have left the
        // board.
        auto p = pairs();
        for (size_t i = 0; i < n && i < p.size(); ++i) attempt(p[i].first, p[i].second);
    }
};

TEST(ParaScene, FirstStartWritesNoRecordAndLeavesTheRecordTextAlone) {
    ParaGame game("first");
    ASSERT_FALSE(game.store().has("ParaRecord"));
    game.enter();
    game.snap("start");
    // A first visit does write the key, but with the marker for "no record" and not with a number
    // of moves.
    EXPECT_EQ(game.store().getInt("ParaRecord"), Para::kNoRecord);
    EXPECT_EQ(game.text("recordTxt"), "");
    EXPECT_EQ(game.text("wordRecordTxt"), "Best: \u2013") << "no record yet: a dash, not 0";
    EXPECT_EQ(game.text("countStepTxt"), "Moves:\n0");
    EXPECT_EQ(game.text("txtContinue"), "Time's up!\nContinue?");
    EXPECT_TRUE(game.shown("beginBtn"));
    EXPECT_EQ(game.object("up")["sprite"], "blusa/5");
    EXPECT_TRUE(game.object("pet").is_null()) << "no pet beside the board";

    // A later visit with a record shows it; one without (the marker value) leaves the text alone.
    for (int stored : {31, Para::kNoRecord}) {
        // The value is stored before enter because entering the scene is what reads it. The marker
        // comes second, so a "Best: 31" left over from the pass before would show up.
        game.store().setInt("ParaRecord", stored);
        game.enter();
        EXPECT_EQ(game.text("recordTxt"), stored == Para::kNoRecord ? "" : "Best: 31");
        EXPECT_EQ(game.store().getInt("ParaRecord"), stored);
    }
}

// A record that is text or that no run can have made shows as none and is stored again as none.
TEST(ParaScene, AnImpossibleStoredRecordIsNoRecord) {
    ParaGame game("odd-record");
    // Zero, a negative number and one past the upper limit: values outside the accepted range on
    // both sides.
    for (int stored : {0, -5, Para::kMaxRecord + 1}) {
        game.store().setInt("ParaRecord", stored);
        game.enter();
        EXPECT_EQ(game.text("recordTxt"), "") << stored;
        EXPECT_EQ(game.text("wordRecordTxt"), "Best: \u2013") << stored;
        EXPECT_EQ(game.store().getInt("ParaRecord"), Para::kNoRecord) << stored;
    }
    game.store().setString("ParaRecord", "12");
    game.enter();
    EXPECT_EQ(game.text("recordTxt"), "");
    // Compares the whole stored value and not what getInt makes of it, so the key must hold a
    // number again and not merely digits in a text.
    EXPECT_EQ(game.store().all().at("ParaRecord"), eng::StoredValue(Para::kNoRecord)) << "a text is replaced";
}

TEST(ParaScene, BeginDealsTenPicturesTwiceAndStartsTheClockOfTheLevel) {
    ParaGame game("deal");
    // Indexed by level - 1, so level 1 starts at two minutes and level 5 at one.
    const char* first[] = {"02:00", "01:40", "01:30", "01:15", "01:00"};
    for (int level = 1; level <= 5; ++level) {
        game.enter(level);
        game.begin();
        EXPECT_FALSE(game.shown("panelMain"));
        EXPECT_EQ(game.text("txtTimeGame"), first[level - 1]) << "level " << level;
        // Ten different pictures here, together with the check in pairs() that each has two cards,
        // account for all twenty cards.
        EXPECT_EQ(game.pairs().size(), size_t(Para::kPairs));
        for (int k = 0; k < Para::kCards; ++k) {
            EXPECT_TRUE(game.shown("redCard" + std::to_string(k)));
            EXPECT_FALSE(game.shown("imageShell" + std::to_string(k)));
        }
    }
    // The loop leaves the game running at level 5, so one second takes 01:00 to 00:59.
    game.t.seconds(1.0);
    EXPECT_EQ(game.text("txtTimeGame"), "00:59");
}

TEST(ParaScene, TheSecondCardLocksTheBoardUntilTheVerdict) {
    ParaGame game("judge");
    game.enter();
    game.begin();
    auto p = game.pairs();
    // The three cards come from three different pictures, so turning a and b must be judged a miss
    // and the third belongs to neither.
    const int a = p[0].first, b = p[1].first, third = p[2].first;
    game.turn(a);
    EXPECT_TRUE(game.shown("imageShell" + std::to_string(a)));
    EXPECT_TRUE(game.object("redCard" + std::to_string(b))["interactable"].get<bool>()) << "one card is not an attempt";
    game.turn(b);
    game.snap("judging");
    // A move is one card turned and not one attempt, so a single attempt counts two.
    EXPECT_EQ(game.text("countStepTxt"), "Moves:\n2");
    for (int k = 0; k < Para::kCards; ++k)
        EXPECT_FALSE(game.object("redCard" + std::to_string(k))["interactable"].get<bool>()) << k;
    // A finger on a third card, as a player would try.
    const json at = game.object("redCard" + std::to_string(third))["screen"];
    // This goes through the pointer at the card's place on the screen, not through the press
    // command that turn() uses. A frame runs after the press and another after the release, so the
    // two are handled separately.
    game.run({{"cmd", "pointer"}, {"action", "down"}, {"screen", at}});
    game.t.frames(1);
    game.run({{"cmd", "pointer"}, {"action", "up"}, {"screen", at}});
    game.t.frames(1);
    EXPECT_TRUE(game.shown("redCard" + std::to_string(third))) << "a third card cannot be turned meanwhile";
    EXPECT_EQ(game.g().countStep, 2);

    // The two frames of the tap have already used up part of the judging time, so a full
    // kJudgeSeconds from here ends after the verdict.
    game.t.seconds(Para::kJudgeSeconds);
    for (int k : {a, b}) {
        EXPECT_TRUE(game.shown("redCard" + std::to_string(k))) << "a mismatch turns back";
        EXPECT_FALSE(game.shown("imageShell" + std::to_string(k)));
    }
    EXPECT_TRUE(game.object("redCard" + std::to_string(third))["interactable"].get<bool>());
    EXPECT_FALSE(game.g().flagChoose);

    // The list p still holds, because a miss turns cards back without moving them. Card a is
    // turned for the second time here, which also shows that a missed card can be played again.
    game.attempt(p[0].first, p[0].second);
    for (int k : {p[0].first, p[0].second}) {
        EXPECT_FALSE(game.shown("redCard" + std::to_string(k))) << "a pair leaves the board";
        EXPECT_FALSE(game.shown("imageShell" + std::to_string(k)));
    }
    EXPECT_EQ(game.g().countSum, 1);
    EXPECT_EQ(game.text("countStepTxt"), "Moves:\n4");
}

// The record only ever goes down: a win stores its moves when they are fewer than the record.
TEST(ParaScene, AWinPaysAndKeepsTheFewestMovesAsTheRecord) {
    // Each case plays a whole run. Ten pairs cost 20 moves and each miss 2 more: a stored 30 with
    // two misses ends at 24 and is replaced, while a stored 22 with one miss is only equalled and
    // stays 22.
    struct Case {
        int stored;  // "ParaRecord" before the run
        int misses;  // wrong attempts on the way (two moves each)
        int after;
    };
    // A stored record no run can have made (0, negative, beyond any run) counts as none.
    const Case cases[] = {{Para::kNoRecord, 0, 20}, {24, 0, 20}, {20, 0, 20}, {22, 1, 22}, {18, 0, 18}, {30, 2, 24},
                          {0, 0, 20}, {-5, 0, 20}, {Para::kMaxRecord + 1, 0, 20}, {Para::kNoRecord - 1, 1, 22}};
    for (const Case& c : cases) {
        ParaGame game("win-" + std::to_string(c.stored) + "-" + std::to_string(c.misses));
        game.store().setInt("ParaRecord", c.stored);
        game.enter();
        // Taken before the run, so the reward can be checked as a difference.
        const int coins = game.store().getInt("Coin"), crystals = game.store().getInt("Crystall");
        game.begin();
        // The misses must come first: they use pairs 8 and 9, and pair 8 leaves the board once
        // nine pairs are found.
        for (int i = 0; i < c.misses; ++i) game.missOnce();
        game.findPairs(Para::kPairs - 1);
        if (c.misses == 0 && c.stored == Para::kNoRecord) game.snap("run");
        // The list still has all ten pairs, and its last is the one findPairs left.
        auto last = game.pairs();
        ASSERT_EQ(game.g().countSum, Para::kPairs - 1);
        game.attempt(last.back().first, last.back().second);
        EXPECT_FALSE(game.shown("panelWinnerCount")) << "the firework plays first";
        EXPECT_EQ(game.store().getString("Para"), "open");
        game.t.seconds(Para::kWinSeconds);
        const std::string what = "record " + std::to_string(c.stored) + ", misses " + std::to_string(c.misses);
        ASSERT_TRUE(game.shown("panelWinnerCount")) << what;
        EXPECT_EQ(game.g().countStep, 20 + 2 * c.misses) << what;
        EXPECT_EQ(game.store().getInt("ParaRecord"), c.after) << what;
        EXPECT_EQ(game.text("recordTxt"), "Best: " + std::to_string(c.after)) << what;
        EXPECT_EQ(game.store().getString("Para"), "close");
        // Compared before any more time passes, since the clock's text moves on while the stored
        // one stays.
        EXPECT_EQ(game.store().getString("DataPara"), game.t.engine.clock().nowText());
        const std::string clock = game.text("txtTimeGame");
        game.t.seconds(2);
        EXPECT_EQ(game.text("txtTimeGame"), clock) << "the clock stops with the win";

        if (c.misses > 0) continue;
        game.snap("winner");
        // The reward is drawn at random, so the test reads the draw before claiming it. A tWinner
        // of 8 gives 8 + 1 = 9 and one crystal is expected; a tWinner of 7 gives 8 and 25 coins
        // are expected.
        const bool crystal = game.g().tWinner + 1 >= 9;
        game.run({{"cmd", "press"}, {"op", "getRewardWinner"}});
        ASSERT_TRUE(game.waitFor([&] { return game.shown("timePanel"); }, 5));
        // Only one of the two currencies may grow, so the other is checked to be unchanged.
        EXPECT_EQ(game.store().getInt("Coin"), coins + (crystal ? 0 : 25));
        EXPECT_EQ(game.store().getInt("Crystall"), crystals + (crystal ? 1 : 0));
        EXPECT_EQ(game.store().getInt("Experience"), 3);
        EXPECT_EQ(game.text("txtTime"), "05:00");
        EXPECT_FALSE(game.shown("beginBtn"));
        if (c.stored == Para::kNoRecord) game.snap("locked");
    }
}

TEST(ParaScene, ANewRunAfterTheLockStartsFreshAndCanBeWonAgain) {
    ParaGame game("again");
    game.enter();
    game.begin();
    game.findPairs(Para::kPairs);
    game.t.seconds(Para::kWinSeconds);
    game.run({{"cmd", "press"}, {"op", "getRewardWinner"}});
    ASSERT_TRUE(game.waitFor([&] { return game.shown("timePanel"); }, 5));
    // The lock lasts five minutes, so 300.6 s is just past its end.
    game.t.seconds(300.6);
    EXPECT_EQ(game.store().getString("Para"), "open");
    ASSERT_TRUE(game.shown("beginBtn"));

    game.begin();
    EXPECT_EQ(game.text("countStepTxt"), "Moves:\n0");
    EXPECT_EQ(game.text("txtTimeGame"), "02:00");
    // The count of found pairs must start again from zero, or the second run's pairs would be
    // added to the ten of the first.
    EXPECT_EQ(game.g().countSum, 0);
    // One miss makes this run 2 + 20 = 22 moves, deliberately worse than the 20 stored by the
    // first.
    game.missOnce();
    game.findPairs(Para::kPairs);
    game.t.seconds(Para::kWinSeconds);
    EXPECT_TRUE(game.shown("panelWinnerCount")) << "the second run is won by its own ten pairs";
    EXPECT_EQ(game.store().getString("Para"), "close");
    EXPECT_EQ(game.store().getInt("ParaRecord"), 20) << "22 moves do not beat 20";
}

// An attempt turned as the clock runs out is judged first: the last pair still wins, a miss loses.
TEST(ParaScene, TheLastAttemptBeforeTheClockEndsIsJudgedFirst) {
    struct Case {
        bool pair, paused;  // paused: while the clock shows 00:00 and the verdict is still to come
    };
    for (const Case c : {Case{true, false}, Case{false, false}, Case{false, true}}) {
        const bool pair = c.pair;
        SCOPED_TRACE(c.paused ? "paused at 00:00" : "");
        ParaGame game(std::string(pair ? "last-pair" : "last-miss") + (c.paused ? "-paused" : ""), "none");
        game.enter();
        game.begin();
        // Leaves exactly what the last attempt needs: one pair after nine found, or two pairs
        // after eight when the attempt is to miss.
        game.findPairs(Para::kPairs - 1 - (pair ? 0 : 1));
        ASSERT_TRUE(game.waitFor([&] { return game.text("txtTimeGame") == "00:01"; }, 120));
        // About one second is left when 00:01 appears. The cards are turned 0.8 s into it, and the
        // 0.3 s that follow make 1.1 s, so the clock runs out between the second card and its
        // verdict.
        game.t.seconds(0.8);
        auto p = game.pairs();  // findPairs takes them from the front
        const int a = p[9].first, b = pair ? p[9].second : p[8].first;
        game.turn(a);
        game.turn(b);
        game.t.seconds(0.3);
        EXPECT_EQ(game.text("txtTimeGame"), "00:00");
        EXPECT_FALSE(game.shown("panelLose")) << "the verdict comes first";
        if (c.paused) {
            game.run({{"cmd", "press"}, {"op", "pause"}});
            // The verdict must wait under the pause as well: a loss here would mean the judging
            // went on while the game was paused.
            game.t.seconds(3);
            EXPECT_FALSE(game.shown("panelLose"));
            game.run({{"cmd", "press"}, {"op", "cont"}});
            game.t.frames(2);
            EXPECT_EQ(game.text("txtTimeGame"), "00:00") << "the clock does not count back up";
        }
        // Long enough for either ending: the rest of the judging and then, for a pair, the
        // firework before the winner panel.
        game.t.seconds(Para::kJudgeSeconds + Para::kWinSeconds);
        EXPECT_EQ(game.shown("panelWinnerCount"), pair) << pair;
        EXPECT_EQ(game.shown("panelLose"), !pair) << pair;
        EXPECT_EQ(game.store().getString("Para"), pair ? "close" : "open");
        if (!pair) {
            for (int k : {a, b}) EXPECT_TRUE(game.shown("redCard" + std::to_string(k))) << "the miss turns back";
        }
    }
}

TEST(ParaScene, WinnerDrawPaysCrystalsOnlyForNineAndTen) {
    ParaGame game("draw");
    // The amounts depend on the level. Level 4 pays 4 crystals or 50 coins, where the winning runs
    // above, at the first level, expect 1 or 25.
    game.enter(4);
    struct Case {
        int d;
        const char* amount;
        const char* sprite;
    };
    // Eight and eleven stand on either side of the two crystal numbers, so a limit moved by one
    // would fail.
    for (const Case& c : {Case{9, "4", "ui/currency/crystal"}, Case{10, "4", "ui/currency/crystal"},
                          Case{11, "50", "ui/currency/coin"}, Case{12, "50", "ui/currency/coin"},
                          Case{1, "50", "ui/currency/coin"}, Case{8, "50", "ui/currency/coin"}}) {
        ASSERT_TRUE(game.drawWinner(c.d)) << c.d;
        EXPECT_EQ(game.text("countTxtWin"), c.amount) << "d = " << c.d;
        EXPECT_EQ(game.object("imageValueWin")["sprite"], c.sprite) << "d = " << c.d;
    }
}

TEST(ParaScene, PauseFreezesTheClockAndContinueResumesFromTheSameSecond) {
    ParaGame game("pause");
    game.enter();
    game.begin();
    game.missOnce();
    ASSERT_TRUE(game.waitFor([&] { return game.text("txtTimeGame") == "01:07"; }, 60));
    // Pausing half-way through a second keeps the reading clear of a change of digit. After the
    // pause, one more second of play crosses exactly one change, from 01:07 to 01:06.
    game.t.seconds(0.5);
    game.run({{"cmd", "press"}, {"op", "pause"}});
    game.snap("pause");
    EXPECT_TRUE(game.shown("panelPause"));
    EXPECT_EQ(game.text("txtInfoPause"), "Moves: 2\nTime: 01:07");
    game.t.seconds(5);
    EXPECT_EQ(game.text("txtTimeGame"), "01:07");
    game.run({{"cmd", "press"}, {"op", "cont"}});
    EXPECT_FALSE(game.shown("panelMain"));
    EXPECT_EQ(game.text("txtTimeGame"), "01:07");
    game.t.seconds(1);
    EXPECT_EQ(game.text("txtTimeGame"), "01:06");
}

TEST(ParaScene, TimeOutLosesAndAContinueGivesFortyFiveSecondsOnTheSameBoard) {
    ParaGame game("timeout");
    game.enter();
    game.begin();
    // Three pairs and a miss make 6 + 2 = 8 moves and a count of 3, the numbers that must survive
    // the continue.
    game.findPairs(3);
    game.missOnce();
    ASSERT_TRUE(game.waitFor([&] { return game.text("txtTimeGame") == "00:01"; }, 120));
    // At 0.9 s the clock has not quite run out, and 0.2 s later it has, so the loss is pinned to
    // the end of the last second.
    game.t.seconds(0.9);
    EXPECT_FALSE(game.t.engine.ads().showing());
    game.t.seconds(0.2);
    EXPECT_EQ(game.text("txtTimeGame"), "00:00");
    // The first loss of the visit: an interstitial, then the lose panel with the time-out question.
    ASSERT_TRUE(game.t.engine.ads().showing());
    game.t.engine.ads().closeCurrent();
    game.t.frames(2);
    EXPECT_TRUE(game.shown("panelLose"));
    EXPECT_TRUE(game.shown("WindowContinue"));
    EXPECT_EQ(game.text("txtContinue"), "Time's up!\nContinue?");
    game.snap("lose");

    game.run({{"cmd", "press"}, {"op", "showReward"}});
    // The rewarded advert has to run to its end before the continue is granted, hence the wait of
    // up to eight seconds.
    ASSERT_TRUE(game.waitFor([&] { return !game.t.engine.ads().showing(); }, 8));
    game.t.frames(2);
    EXPECT_FALSE(game.shown("panelLose"));
    EXPECT_EQ(game.text("txtTimeGame"), "00:45");
    EXPECT_EQ(game.g().countSum, 3);
    EXPECT_EQ(game.g().countStep, 8);
    // Counts cards whose back is not showing. The two missed cards have turned back, so only the 3
    // x 2 found ones are left.
    int away = 0;
    for (int k = 0; k < Para::kCards; ++k) away += !game.shown("redCard" + std::to_string(k));
    EXPECT_EQ(away, 6) << "the found pairs stay off the board";

    // The next time-out goes straight to the lose panel (no interstitial on the second loss).
    game.t.seconds(45.1);
    EXPECT_FALSE(game.t.engine.ads().showing());
    EXPECT_TRUE(game.shown("panelLose"));
}

TEST(ParaScene, RestartDealsAgainOnTheSameBoardAndKeepsTheRecord) {
    ParaGame game("restart", "none");
    game.store().setInt("ParaRecord", 26);
    game.enter();
    game.begin();
    std::vector<std::string> before;
    for (int k = 0; k < Para::kCards; ++k) before.push_back(game.face(k));
    game.findPairs(2);
    // Pairs 0 and 1 are gone, so pair 5 is still on the board. The run is lost with this attempt
    // half made.
    game.turn(game.pairs()[5].first);  // one card of an attempt turned
    game.t.seconds(121);
    ASSERT_TRUE(game.shown("PlahaZanovo")) << "no advert: the restart plate at once";
    EXPECT_FALSE(game.shown("WindowContinue"));
    game.snap("restart");

    game.run({{"cmd", "press"}, {"op", "zanovo"}});
    EXPECT_FALSE(game.shown("panelLose"));
    EXPECT_EQ(game.t.engine.scenes().activeName(), "Para");
    EXPECT_EQ(game.text("txtTimeGame"), "02:00");
    EXPECT_EQ(game.text("countStepTxt"), "Moves:\n0");
    EXPECT_EQ(game.g().countSum, 0);
    // The half-made attempt must be dropped with the old deal, or the first card of the new run
    // would be judged against it.
    EXPECT_FALSE(game.g().flagChoose);
    std::vector<std::string> after;
    for (int k = 0; k < Para::kCards; ++k) {
        after.push_back(game.face(k));
        EXPECT_TRUE(game.shown("redCard" + std::to_string(k))) << k;
        EXPECT_FALSE(game.shown("imageShell" + std::to_string(k))) << k;
    }
    // The whole order of twenty faces is compared, so single cards may keep their picture by
    // chance.
    EXPECT_NE(after, before) << "the faces are dealt again";
    EXPECT_EQ(game.store().getInt("ParaRecord"), 26);
    EXPECT_EQ(game.text("recordTxt"), "Best: 26");
    // Ready for the next loss.
    game.t.seconds(121);
    EXPECT_TRUE(game.shown("PlahaZanovo"));
}

}  // namespace
