#pragma once
// Stored keys shared by several scenes and the small rules around them.
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Store;
}

namespace pirouelle {

struct LanguageChoice {
    std::string code;  // "en", "fr", "ru_RU", "es", "pt", "in", "hi"
    int index;         // position in the language dropdown
};

// The first language from the device's two-letter language.
LanguageChoice languageForSystem(const std::string& systemLanguage);
// The language of a dropdown label; a label matching none is Hindi.
LanguageChoice languageForLabel(const std::string& label);
// The language of a stored code; none for any other text ("de", "EN", "", a path).
std::optional<LanguageChoice> languageForCode(std::string_view code);
// The language every scene shows: an unknown "Lang" reads as English, and the dropdown position
// follows "Lang" whatever "NumListLang" holds.
LanguageChoice storedLanguage(const eng::Store& store);

// Switch values: anything but the "on" value is off.
inline bool isOn(const std::string& v) { return v == "on"; }

constexpr float kVolumeOn = 0.0f;
constexpr float kVolumeOff = -80.0f;

}  // namespace pirouelle
