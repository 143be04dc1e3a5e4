#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pirouelle {

// One key of a language record: its name in the file and the field it fills,
// either a single text or a list of texts.
template <class R>
struct LangKey {
    std::string_view name;
    std::string R::*text = nullptr;
    std::vector<std::string> R::*list = nullptr;
};

// A record that extends another lists the base's keys first, then its own,
// so a shared set of keys is written once.
template <class Derived, class Base, std::size_t N, std::size_t M>
constexpr std::array<LangKey<Derived>, N + M> extendLangKeys(const std::array<LangKey<Base>, N>& base,
                                                             const std::array<LangKey<Derived>, M>& own) {
    std::array<LangKey<Derived>, N + M> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = {base[i].name, base[i].text, base[i].list};
    for (std::size_t i = 0; i < M; ++i) all[N + i] = own[i];
    return all;
}

// Where one key's value goes, with the record's type erased.
struct LangSlot {
    std::string_view key;
    std::string* text = nullptr;
    std::vector<std::string>* list = nullptr;
};

// Fills the slots from a JSON object. A missing key or a value of the wrong
// kind leaves its slot as it was; a text that is not a JSON object fills
// nothing. Never throws on bad input.
void fillLangSlots(std::string_view jsonText, std::span<const LangSlot> slots);

template <class R>
R parseLangRecord(std::string_view jsonText) {
    R record;
    std::vector<LangSlot> slots;
    for (const auto& key : R::keys()) {
        slots.push_back({key.name, key.text ? &(record.*key.text) : nullptr,
                         key.list ? &(record.*key.list) : nullptr});
    }
    fillLangSlots(jsonText, slots);
    return record;
}

template <class R>
std::vector<std::string_view> langKeyNames() {
    std::vector<std::string_view> names;
    for (const auto& key : R::keys()) names.push_back(key.name);
    return names;
}

// The resource path of a record's file for a language code, e.g. "Language/Rings/ru_RU".
template <class R>
std::string langResourcePath(std::string_view code) {
    return std::string(R::folder) + std::string(code);
}

}  // namespace pirouelle
