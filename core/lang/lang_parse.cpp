/*
 * Parses one JSON object and copies the strings it finds into the slots, so the text already in a
 * record is the fallback.
 */
#include "core/lang/lang_key.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace pirouelle {
namespace {

void fillList(const nlohmann::json& value, std::vector<std::string>& list) {
    if (!value.is_array()) return;
    const std::size_t count = std::min(value.size(), list.size());
    for (std::size_t i = 0; i < count; ++i) {
        // A non-string element is skipped without shifting the others, so each name keeps its
        // index.
        if (value[i].is_string()) list[i] = value[i].get<std::string>();
    }
}

}  // namespace

void fillLangSlots(std::string_view jsonText, std::span<const LangSlot> slots) {
    // With exceptions off, malformed text yields a discarded value, which the object test below
    // turns away.
    const auto document = nlohmann::json::parse(jsonText.begin(), jsonText.end(), nullptr,
                                                /*allow_exceptions=*/false);
    if (!document.is_object()) return;
    for (const auto& slot : slots) {
        const auto found = document.find(std::string(slot.key));
        if (found == document.end()) continue;
        if (slot.text && found->is_string()) *slot.text = found->get<std::string>();
        if (slot.list) fillList(*found, *slot.list);
    }
}

}  // namespace pirouelle
