// The pairs game's run: dealing, turning cards, judging attempts, the game clock, the record.
#include "games/para/para.h"

#include <random>
#include <vector>

#include "core/lang/lang_key.h"
#include "core/progress/progress_tables.h"
#include "core/state/keys.h"
#include "core/view.h"
#include "platform/engine/engine.h"
#include "platform/resources/resources.h"
#include "platform/store/store.h"
#include "platform/ui/button.h"

namespace pirouelle {

namespace {
constexpr const char* kRecordKey = "ParaRecord";
}  // namespace

// Cards i and i + kPairs share a picture: 0 and 10 both get face 1, 9 and 19 both get face 10.
// checkPara relies on this, as it compares picture names.
Para::Para() : RunFrame(game_frame::Para) {
    for (int i = 0; i < kCards; ++i) spriteShell[size_t(i)] = "games/para/face/" + std::to_string(i % kPairs + 1);
}

// ---- Scene start and texts ---------------------------------------------------------------------------

void Para::onTexts() {
    auto& e = engine();
    // Emptied first, so if the language file cannot be read no words of a previously loaded
    // language remain.
    lngPara = {};
    if (auto text = e.resources().readText(langResourcePath<LangPara>(storedLanguage(e.store()).code)))
        lngPara = parseLangRecord<LangPara>(*text);
    wordMoves = lngPara.wordMoves;
    wordRecord = lngPara.wordRecord;
    wordTime = lngPara.wordTime;
    wordEndTime = lngPara.wordEndTime;
    view::setText(countStepTxt, movesText());
    view::setText(wordRecordTxt, wordRecord + ": \u2013");
    view::setText(txtContinue, wordEndTime + "\n" + lng.wordContRew);
    view::setText(endTimeTxt, wordEndTime);
}

void Para::onSceneStart() {
    auto& store = engine().store();
    const auto record = paraRecord(store.getInt(kRecordKey));
    // An unusable entry, such as a negative number, is replaced by the marker. The write is
    // skipped when the marker is already stored.
    if (record) showRecord(*record);
    else if (!store.has(kRecordKey) || store.getInt(kRecordKey) != kNoRecord) store.setInt(kRecordKey, kNoRecord);
    engine().routines().start(object(), planeFly());
    // Until the first begin the clock shows the time the level gives.
    view::setText(txtTimeGame, clockText(runSeconds()));
}

eng::Routine Para::planeFly() {
    for (;;) {
        // A flight lasts 9 seconds and the next starts after kPlaneEvery = 11, so one plane has
        // left before another appears.
        view::playEffect(plane);
        co_await eng::seconds(kPlaneEvery);
    }
}

std::optional<int> paraRecord(int stored) {
    // kNoRecord is larger than kMaxRecord, so the upper bound turns the marker away as well.
    if (stored <= 0 || stored > Para::kMaxRecord) return std::nullopt;
    return stored;
}

std::string Para::movesText() const { return wordMoves + ":\n" + std::to_string(countStep); }

void Para::showRecord(int moves) {
    view::setText(recordTxt, wordRecord + ": " + std::to_string(moves));
    // The placeholder with a dash sits under the record until there is one.
    view::show(recordTxt);
    view::hide(wordRecordTxt);
}

// ---- The board ---------------------------------------------------------------------------------------

void Para::shellState() {
    // Draws without putting back: left holds the picture indices not dealt yet, and each one drawn
    // is erased. Every index is therefore used once and each picture lands on exactly two cards.
    std::vector<int> left;
    for (int i = 0; i < kCards; ++i) left.push_back(i);
    for (int i = 0; i < kCards; ++i) {
        const int remaining = int(left.size());
        // The draw runs from 1 to remaining and is shifted down to an index: with 20 left, 1..20
        // becomes 0..19.
        const int pick = std::uniform_int_distribution<int>(1, remaining)(r) - 1;
        view::setPicture(imageShell[size_t(i)], spriteShell[size_t(left[size_t(pick)])]);
        left.erase(left.begin() + pick);
    }
}

void Para::setBoardInteractable(bool on) {
    for (eng::GameObject* back : redCard) view::setInteractable(back, on);
}

void Para::layOutBoard() {
    for (eng::GameObject* back : redCard) view::show(back);
    for (eng::GameObject* face : imageShell) view::hide(face);
    // A restart can stop checkPara after pressRed has locked the board, so the new deal has to
    // unlock it itself.
    setBoardInteractable(true);
}

void Para::resetCounts() {
    countStep = 0;
    countSum = 0;
    flagChoose = false;
    view::setText(countStepTxt, movesText());
}

void Para::pressRed(int k) {
    // A turned or removed card has its back hidden, so this also keeps one card from being both
    // halves of an attempt.
    if (k < 0 || k >= kCards || !view::shown(redCard[size_t(k)])) return;
    view::hide(redCard[size_t(k)]);
    view::show(imageShell[size_t(k)]);
    view::playEffect(effectRed[size_t(k)]);
    playEffects(crash);
    if (flagChoose) {
        card2 = k;
        setBoardInteractable(false);
        checkIE_ = engine().routines().start(object(), checkPara());
    } else {
        card1 = k;
        flagChoose = true;
    }
    // Counts cards, not attempts: a run without a single mismatch ends at 20 moves.
    countStep += 1;
    view::setText(countStepTxt, movesText());
}

bool Para::judging() const { return engine().routines().running(checkIE_); }

// Judges the two cards in card1 and card2 after a short look at them. A mismatch or an ordinary
// pair ends the routine early; the last pair carries on to the win. Until it ends, judging() is
// true and the clock cannot declare a loss.
eng::Routine Para::checkPara() {
    co_await eng::seconds(kJudgeSeconds);
    setBoardInteractable(true);
    flagChoose = false;
    eng::GameObject *a = imageShell[size_t(card1)], *b = imageShell[size_t(card2)];
    if (view::picture(a) != view::picture(b)) {
        view::show(redCard[size_t(card1)]);
        view::show(redCard[size_t(card2)]);
        view::hide(a);
        view::hide(b);
        co_return;
    }
    // The backs are hidden already, so with the faces gone pressRed refuses these two places until
    // the next deal.
    view::hide(a);
    view::hide(b);
    view::playEffect(effectStart[size_t(card1)]);
    view::playEffect(effectStart[size_t(card2)]);
    playEffects(truePara);
    countSum += 1;
    if (countSum != kPairs) co_return;

    view::playEffect(firework);
    playEffects(winner);
    // The clock still runs during this pause. If it reaches zero, timeGame waits on judging(), and
    // stopTimer below ends it before it can call endLostRun.
    co_await eng::seconds(kWinSeconds);
    stopTimer();
    storeRunWon();
    openPanelWinner();
    storeRecord();
}

void Para::storeRecord() {
    auto& store = engine().store();
    const auto record = paraRecord(store.getInt(kRecordKey));
    // Only a strictly lower count replaces the record: with 24 stored, 24 changes nothing and 22
    // is written.
    if (!paraRecord(countStep) || (record && countStep >= *record)) return;
    store.setInt(kRecordKey, countStep);
    showRecord(countStep);
}

// ---- The clock ---------------------------------------------------------------------------------------

eng::Routine Para::timeGame(int t) {
    // Each value from t down to 1 stays for a second, so zero appears after t seconds.
    for (int left = t; left > 0; --left) {
        h = left;
        view::setText(txtTimeGame, clockText(left));
        co_await eng::seconds(1);
    }
    view::setText(txtTimeGame, "00:00");
    // An attempt turned in the last moment is judged first: it may be the last pair.
    if (judging()) co_await eng::waitUntil([this] { return !judging(); });
    // Cleared before the loss is handled, so a later stopTimer does not act on this finished
    // clock.
    timeIEGame = {};
    endLostRun();
}

int Para::runSeconds() const { return timeValue[ProgressTables::levelIndex(progress.level)]; }

void Para::startTimer(int seconds) {
    // Stops any earlier clock first, so two never count down together.
    stopTimer();
    timeIEGame = engine().routines().start(object(), timeGame(seconds));
}

void Para::stopTimer() {
    if (timeIEGame) engine().routines().stop(timeIEGame);
    timeIEGame = {};
}

// ---- The frame's hooks ---------------------------------------------------------------------------------

void Para::onBegin() {
    layOutBoard();
    shellState();
    startTimer(runSeconds());
}

void Para::onPause() {
    view::setText(txtInfoPause, wordMoves + ": " + std::to_string(countStep) + "\n" + wordTime + ": " +
                                    view::text(txtTimeGame));
}

// Only the clock starts anew; the board, the moves and the pairs found stay as they were.
void Para::onContinue() { startTimer(kContinueSeconds); }

void Para::onRestart() {
    // A verdict still pending would otherwise wake on the new deal and show or hide cards by the
    // old card1 and card2.
    if (checkIE_) engine().routines().stop(checkIE_);
    view::hide(panelZanovo);
    // Puts the continue question back in place of the restart plate, ready for the next time it is
    // needed.
    view::show(txtContinue);
    view::show(WindowContinue);
    layOutBoard();
    shellState();
    startTimer(runSeconds());
    resetCounts();
}

// A new run after a finished one counts its own moves and pairs.
void Para::onReset() { resetCounts(); }

void Para::onInterstitialClosed() {
    // Read before the base call, so the answer does not depend on what that call does to the
    // state.
    const bool lost = state() == State::Lost;
    RunFrame::onInterstitialClosed();
    // The question stays in the player's language after an advert too.
    if (lost) view::setText(txtContinue, wordEndTime + "\n" + lng.wordContRew);
}

}  // namespace pirouelle
