/*
 * Binds four strings to JSON keys of the same names, so that parseLangRecord can fill a LangNotice
 * through keys().
 */
#pragma once
// The notice layer's texts, one file per language under Language/Notice/.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/lang/lang_key.h"

namespace pirouelle {

struct LangNotice {
    static constexpr std::string_view folder = "Language/Notice/";

    std::string wordCannotSave;
    std::string wordSavedAgain;
    std::string wordDamagedKept;
    std::string wordPhotoNotSaved;

    static constexpr std::span<const LangKey<LangNotice>> keys();
};

// A new string needs its own row and a raised count; without a row it stays empty whatever the
// file holds.
inline constexpr std::array<LangKey<LangNotice>, 4> kLangNoticeKeys{{
    {"wordCannotSave", &LangNotice::wordCannotSave},
    {"wordSavedAgain", &LangNotice::wordSavedAgain},
    {"wordDamagedKept", &LangNotice::wordDamagedKept},
    {"wordPhotoNotSaved", &LangNotice::wordPhotoNotSaved},
}};

constexpr std::span<const LangKey<LangNotice>> LangNotice::keys() { return kLangNoticeKeys; }

}  // namespace pirouelle
