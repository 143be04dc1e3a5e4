#pragma once

#include <array>
#include <string_view>

namespace pirouelle {

// The codes a stored "Lang" can hold; the position is the dropdown index ("NumListLang").
inline constexpr std::array<std::string_view, 7> kLanguageCodes{"en", "fr", "ru_RU", "es", "pt", "in", "hi"};

}  // namespace pirouelle
