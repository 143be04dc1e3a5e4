/*
 * Maps a device language, a dropdown label or a stored code to the same pair of code and dropdown
 * index. Device languages and stored values fall back to English, labels to Hindi.
 */
#include "core/state/keys.h"

#include "core/lang/language_codes.h"
#include "platform/store/store.h"

namespace pirouelle {

LanguageChoice languageForSystem(const std::string& lang) {
    if (lang == "be" || lang == "ru" || lang == "uk") return {"ru_RU", 2};
    if (lang == "fr") return {"fr", 1};
    if (lang == "pt") return {"pt", 4};
    if (lang == "es") return {"es", 3};
    // "in" is the older code for Indonesian, which some systems still report instead of "id".
    if (lang == "id" || lang == "in") return {"in", 5};
    return {"en", 0};
}

// Labels are compared byte for byte, "Espanol" without its tilde included, so a label changed in
// the dropdown must change here too or it selects Hindi.
LanguageChoice languageForLabel(const std::string& label) {
    if (label == "Русский") return {"ru_RU", 2};
    if (label == "English") return {"en", 0};
    if (label == "Le français") return {"fr", 1};
    if (label == "Espanol") return {"es", 3};
    if (label == "Português") return {"pt", 4};
    if (label == "Indonesia") return {"in", 5};
    return {"hi", 6};
}

std::optional<LanguageChoice> languageForCode(std::string_view code) {
    // The position found becomes the dropdown index, so kLanguageCodes must keep the numbering
    // used above: "en" at 0, "fr" at 1, "ru_RU" at 2.
    for (size_t i = 0; i < kLanguageCodes.size(); ++i)
        if (kLanguageCodes[i] == code) return LanguageChoice{std::string(code), int(i)};
    return std::nullopt;
}

LanguageChoice storedLanguage(const eng::Store& store) {
    return languageForCode(store.getString("Lang")).value_or(LanguageChoice{"en", 0});
}

}  // namespace pirouelle
