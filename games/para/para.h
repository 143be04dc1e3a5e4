#pragma once
// The pairs game: twenty cards lie face down, ten pictures on their faces, each twice. Two turned
// cards that match leave the board, two that differ turn back. All ten pairs before the clock runs out
// win the run; every turned card is a move, and the fewest moves of a won run are the stored record.
#include <array>
#include <optional>
#include <string>

#include "core/lang/play_lang.h"
#include "frame/run_frame.h"

namespace pirouelle {

class Para : public RunFrame {
public:
    static constexpr int kCards = 20;
    static constexpr int kPairs = kCards / 2;
    static constexpr int kNoRecord = 2147483647;  // "ParaRecord" before the first won run
    static constexpr int kMaxRecord = 1000000;    // far beyond the moves of any run a player can win
    static constexpr double kJudgeSeconds = 0.5;
    static constexpr double kWinSeconds = 0.6;
    static constexpr int kContinueSeconds = 45;
    static constexpr double kPlaneEvery = 11;

    Para();

    // The board: backs (pressing back k turns card k), faces, and the pictures dealt onto the faces.
    std::array<eng::GameObject*, kCards> redCard{}, imageShell{};
    std::array<std::string, kCards> spriteShell;  // ten pictures, each twice
    std::array<eng::GameObject*, kCards> effectRed{}, effectStart{};  // card turned, pair leaves

    // The attempt and the run.
    int card1 = 0, card2 = 0;
    bool flagChoose = false;  // one card of the attempt is turned already
    int countStep = 0;        // cards turned this run
    int countSum = 0;         // pairs found this run
    std::array<int, 5> timeValue{120, 100, 90, 75, 60};  // seconds per run by level
    int h = 0;                                           // seconds left, as last shown
    eng::RoutineHandle timeIEGame;

    // Texts and effects (the restart plate is the frame's panelZanovo, named "PlahaZanovo"; the
    // crystal rewards by level are its crystallRewLevel).
    eng::GameObject *txtTimeGame = nullptr, *countStepTxt = nullptr, *recordTxt = nullptr,
                    *wordRecordTxt = nullptr, *txtInfoPause = nullptr, *plane = nullptr, *firework = nullptr;
    eng::GameObject* endTimeTxt = nullptr;  // the restart plate's title
    std::string crash = "cardFlip", truePara = "pairFound";
    LangPara lngPara;
    std::string wordMoves, wordRecord, wordTime, wordEndTime;

    // Operations.
    void StartGame() { begin(); }
    void pressRed(int k);
    void shellState();
    void exitHome() { exit(); }

    // Timed routines.
    eng::Routine timeGame(int t);
    eng::Routine checkPara();
    eng::Routine planeFly();

    bool judging() const;  // an attempt waits for its verdict
    std::string movesText() const;

    void onInterstitialClosed() override;

protected:
    void onSceneStart() override;
    void onTexts() override;
    void onBegin() override;
    void onPause() override;
    void onContinue() override;
    void onRestart() override;
    void onReset() override;

private:
    int runSeconds() const;  // the level's time for a run
    void startTimer(int seconds);
    void stopTimer();
    void layOutBoard();  // every back shown and pressable, every face hidden
    void setBoardInteractable(bool on);
    void resetCounts();
    void showRecord(int moves);
    void storeRecord();

    eng::RoutineHandle checkIE_;
};

// The record a stored "ParaRecord" holds: none for the marker, text, 0, negatives and impossible counts.
std::optional<int> paraRecord(int stored);

void registerParaScene(eng::Engine& engine);

}  // namespace pirouelle
