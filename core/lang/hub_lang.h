/*
 * Holds the hub's texts as plain strings, with a compile-time table that ties each JSON key to the
 * member it fills. parseLangRecord makes a default record, walks keys() to turn the table's member
 * pointers into addresses inside that record, and passes those to fillLangSlots. A string whose
 * key is missing from the file stays empty, since the defaults set no wording. Adding a text
 * therefore takes a member, a table row and a higher array count.
 */
#pragma once

#include "core/lang/lang_key.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pirouelle {

// One display name per clothing type, in the wardrobe's type order.
inline constexpr std::size_t kClothingTypeNameCount = 16;

// The hub's texts.
struct Lang {
    // langResourcePath appends the language code directly, so the closing slash has to stay:
    // "ru_RU" gives "Language/Main/ru_RU".
    static constexpr std::string_view folder = "Language/Main/";

    // Sized up front because fillList writes only into elements that already exist and does not
    // grow the list. A file with 20 names fills 16 and drops four; one with 10 names leaves the
    // last six empty.
    std::vector<std::string> nameTypeReal = std::vector<std::string>(kClothingTypeNameCount);
    std::string wordLevel;
    std::string wordPrice;
    std::string wordAvailable;
    std::string wordOpenFor;
    std::string wordBuyFree;
    std::string wordBack;
    std::string wordBuy;
    std::string wordSwimsuit;
    std::string wordOuterwear;
    std::string wordShop;
    std::string wordGet;
    std::string wordExchange;
    std::string wordWatch;
    std::string wordHurryToPickUp;
    std::string wordTxtNewLevel;  // "{0}" stands for the new level
    std::string wordSettings;
    std::string wordMusic;
    std::string wordSound;
    std::string wordSymbols;  // the switch for shapes on the ring colours
    std::string wordLanguage;
    std::string wordResetAchievements;
    std::string wordYes;
    std::string wordNo;
    std::string wordResetQuestions;
    std::string wordExit;
    std::string wordInstruction;
    std::string wordLearnPhrase1;
    std::string wordLearnPhrase2;
    std::string wordLearnPhrase3;
    std::string wordLearnPhrase4;
    std::string wordLearnPhrase5;
    std::string wordLearnPhrase6;
    std::string wordLearnPhrase7;
    std::string wordFinalPhrase;
    std::string wordGame;
    std::string wordTakeShower;
    std::string wordPutShoes;
    std::string wordGirlNotReady;
    std::string wordDailyGift;
    std::string wordPickUp;
    std::string wordOpen;
    std::string wordClosed;
    std::string wordFree;
    std::string wordLooks;
    std::string wordSaveLook;
    std::string wordEmptyLook;
    std::string wordReplaceLook;
    std::string wordLookIncomplete;

    // Defined below the table, because the table's member pointers need Lang to be complete first.
    static constexpr std::span<const LangKey<Lang>> keys();
};

// Each row sets one of the two pointers, text or list, and leaves the other null. The count is
// written by hand: too small fails to compile, while too large adds rows with an empty name and no
// target, which fill nothing but still appear in langKeyNames.
inline constexpr std::array<LangKey<Lang>, 49> kLangKeys{{
    {"nameTypeReal", nullptr, &Lang::nameTypeReal},
    {"wordLevel", &Lang::wordLevel},
    {"wordPrice", &Lang::wordPrice},
    {"wordAvailable", &Lang::wordAvailable},
    {"wordOpenFor", &Lang::wordOpenFor},
    {"wordBuyFree", &Lang::wordBuyFree},
    {"wordBack", &Lang::wordBack},
    {"wordBuy", &Lang::wordBuy},
    {"wordSwimsuit", &Lang::wordSwimsuit},
    {"wordOuterwear", &Lang::wordOuterwear},
    {"wordShop", &Lang::wordShop},
    {"wordGet", &Lang::wordGet},
    {"wordExchange", &Lang::wordExchange},
    {"wordWatch", &Lang::wordWatch},
    {"wordHurryToPickUp", &Lang::wordHurryToPickUp},
    {"wordTxtNewLevel", &Lang::wordTxtNewLevel},
    {"wordSettings", &Lang::wordSettings},
    {"wordMusic", &Lang::wordMusic},
    {"wordSound", &Lang::wordSound},
    {"wordSymbols", &Lang::wordSymbols},
    {"wordLanguage", &Lang::wordLanguage},
    {"wordResetAchievements", &Lang::wordResetAchievements},
    {"wordYes", &Lang::wordYes},
    {"wordNo", &Lang::wordNo},
    {"wordResetQuestions", &Lang::wordResetQuestions},
    {"wordExit", &Lang::wordExit},
    {"wordInstruction", &Lang::wordInstruction},
    {"wordLearnPhrase1", &Lang::wordLearnPhrase1},
    {"wordLearnPhrase2", &Lang::wordLearnPhrase2},
    {"wordLearnPhrase3", &Lang::wordLearnPhrase3},
    {"wordLearnPhrase4", &Lang::wordLearnPhrase4},
    {"wordLearnPhrase5", &Lang::wordLearnPhrase5},
    {"wordLearnPhrase6", &Lang::wordLearnPhrase6},
    {"wordLearnPhrase7", &Lang::wordLearnPhrase7},
    {"wordFinalPhrase", &Lang::wordFinalPhrase},
    {"wordGame", &Lang::wordGame},
    {"wordTakeShower", &Lang::wordTakeShower},
    {"wordPutShoes", &Lang::wordPutShoes},
    {"wordGirlNotReady", &Lang::wordGirlNotReady},
    {"wordDailyGift", &Lang::wordDailyGift},
    {"wordPickUp", &Lang::wordPickUp},
    {"wordOpen", &Lang::wordOpen},
    {"wordClosed", &Lang::wordClosed},
    {"wordFree", &Lang::wordFree},
    {"wordLooks", &Lang::wordLooks},
    {"wordSaveLook", &Lang::wordSaveLook},
    {"wordEmptyLook", &Lang::wordEmptyLook},
    {"wordReplaceLook", &Lang::wordReplaceLook},
    {"wordLookIncomplete", &Lang::wordLookIncomplete},
}};

// The span points at the namespace-scope table, which lives as long as the program, so callers may
// keep it.
constexpr std::span<const LangKey<Lang>> Lang::keys() { return kLangKeys; }

}  // namespace pirouelle
