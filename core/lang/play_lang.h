#pragma once

#include "core/lang/lang_key.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace pirouelle {

// The texts every play scene (and the shower) reads from "Language/Game/".
struct LangPlayTexts {
    static constexpr std::string_view folder = "Language/Game/";

    std::string wordExit;
    std::string wordBegin;
    std::string wordPause;
    std::string wordRestart;
    std::string wordCont;
    std::string wordContRew;
    std::string wordAvailable;
    std::string wordTxtNewLevel;  // "{0}" stands for the new level
    std::string wordFinalPhrase;
    std::string wordNoThanks;
    std::string wordLost;  // the lose panel's title over the restart plate

    static constexpr std::span<const LangKey<LangPlayTexts>> keys();
};

inline constexpr std::array<LangKey<LangPlayTexts>, 11> kPlayTextKeys{{
    {"wordExit", &LangPlayTexts::wordExit},
    {"wordBegin", &LangPlayTexts::wordBegin},
    {"wordPause", &LangPlayTexts::wordPause},
    {"wordRestart", &LangPlayTexts::wordRestart},
    {"wordCont", &LangPlayTexts::wordCont},
    {"wordContRew", &LangPlayTexts::wordContRew},
    {"wordAvailable", &LangPlayTexts::wordAvailable},
    {"wordTxtNewLevel", &LangPlayTexts::wordTxtNewLevel},
    {"wordFinalPhrase", &LangPlayTexts::wordFinalPhrase},
    {"wordNoThanks", &LangPlayTexts::wordNoThanks},
    {"wordLost", &LangPlayTexts::wordLost},
}};

constexpr std::span<const LangKey<LangPlayTexts>> LangPlayTexts::keys() { return kPlayTextKeys; }

// The same file, read by the scenes that also have a winner panel.
struct LangPlayWinTexts : LangPlayTexts {
    std::string wordVictory;
    std::string wordGetWinner;

    static constexpr std::span<const LangKey<LangPlayWinTexts>> keys();
};

inline constexpr auto kPlayWinTextKeys = extendLangKeys<LangPlayWinTexts>(
    kPlayTextKeys, std::array<LangKey<LangPlayWinTexts>, 2>{{
                       {"wordVictory", &LangPlayWinTexts::wordVictory},
                       {"wordGetWinner", &LangPlayWinTexts::wordGetWinner},
                   }});

constexpr std::span<const LangKey<LangPlayWinTexts>> LangPlayWinTexts::keys() { return kPlayWinTextKeys; }

struct LangBath : LangPlayTexts {};

// A mini-game's own file, in "Language/<scene>/": its name and how to play it.
struct LangGameInfo {
    std::string wordText;
    std::string wordName;

    static constexpr std::span<const LangKey<LangGameInfo>> keys();
};

inline constexpr std::array<LangKey<LangGameInfo>, 2> kGameInfoKeys{{
    {"wordText", &LangGameInfo::wordText},
    {"wordName", &LangGameInfo::wordName},
}};

constexpr std::span<const LangKey<LangGameInfo>> LangGameInfo::keys() { return kGameInfoKeys; }

// The pairs game also names its counters and its time-out.
struct LangPara : LangGameInfo {
    static constexpr std::string_view folder = "Language/Para/";

    std::string wordMoves;
    std::string wordRecord;
    std::string wordTime;
    std::string wordEndTime;

    static constexpr std::span<const LangKey<LangPara>> keys();
};

inline constexpr auto kParaKeys = extendLangKeys<LangPara>(
    kGameInfoKeys, std::array<LangKey<LangPara>, 4>{{
                       {"wordMoves", &LangPara::wordMoves},
                       {"wordRecord", &LangPara::wordRecord},
                       {"wordTime", &LangPara::wordTime},
                       {"wordEndTime", &LangPara::wordEndTime},
                   }});

constexpr std::span<const LangKey<LangPara>> LangPara::keys() { return kParaKeys; }

}  // namespace pirouelle
