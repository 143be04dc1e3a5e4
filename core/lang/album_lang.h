/*
 * Ties the photo album's text keys to the string members that hold them. kLangAlbumKeys pairs each
 * key with a pointer to its member, and LangAlbum::keys() hands that table out, so code can fill
 * or read the texts without naming the fields.
 */
#pragma once
// The photo album's texts, one file per language under Language/Album/. "{0}" and "{1}" stand for numbers.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/lang/lang_key.h"

namespace pirouelle {

struct LangAlbum {
    static constexpr std::string_view folder = "Language/Album/";

    std::string wordAlbum;
    std::string wordPhotos;         // {0}: how many
    std::string wordNewest;         // {0} shown of {1}
    std::string wordEmpty;
    std::string wordNoFolder;
    std::string wordCannotOpen;
    std::string wordNotShown;       // {0}: how many files
    std::string wordLoading;
    std::string wordCannotShow;
    std::string wordDeleteQuestion;
    std::string wordCannotDelete;
    std::string wordYes;
    std::string wordNo;

    // Only declared here, because the table it returns needs the finished struct for its member
    // pointers; the body follows the table.
    static constexpr std::span<const LangKey<LangAlbum>> keys();
};

// A new text needs a member above, a row here and a higher count; more rows than the count do not
// compile.
inline constexpr std::array<LangKey<LangAlbum>, 13> kLangAlbumKeys{{
    {"wordAlbum", &LangAlbum::wordAlbum},
    {"wordPhotos", &LangAlbum::wordPhotos},
    {"wordNewest", &LangAlbum::wordNewest},
    {"wordEmpty", &LangAlbum::wordEmpty},
    {"wordNoFolder", &LangAlbum::wordNoFolder},
    {"wordCannotOpen", &LangAlbum::wordCannotOpen},
    {"wordNotShown", &LangAlbum::wordNotShown},
    {"wordLoading", &LangAlbum::wordLoading},
    {"wordCannotShow", &LangAlbum::wordCannotShow},
    {"wordDeleteQuestion", &LangAlbum::wordDeleteQuestion},
    {"wordCannotDelete", &LangAlbum::wordCannotDelete},
    {"wordYes", &LangAlbum::wordYes},
    {"wordNo", &LangAlbum::wordNo},
}};

constexpr std::span<const LangKey<LangAlbum>> LangAlbum::keys() { return kLangAlbumKeys; }

}  // namespace pirouelle
