#pragma once
// The stored outfit values: resource paths such as "blusa/5" or "blusa/blusa2/5", read defensively
// because the stored settings are outside input.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Store;
}

namespace pirouelle::outfit_path {

std::vector<std::string> split(std::string_view path);
// The part after the i-th slash ("eye/Happy/3", 2 -> "3"); empty when there is none.
std::string part(std::string_view path, size_t i);
// A garment number: 1 to 999 in plain decimal digits.
std::optional<int> number(std::string_view text);
// Blouses drawn differently under a sweater or a jacket.
bool hasUnderSweater(int blouse);

struct Garment {
    std::string type;  // what dressup takes: a clothing type or a hair style
    int num = 0;       // position in the catalogue, from 0
};
// The garment a stored outfit key names, when its value has exactly the form that key holds.
std::optional<Garment> parse(std::string_view key, std::string_view value);

// The one rule for a stored outfit value: kept when it names a garment of the catalogue in the form
// that key holds (so its picture exists); otherwise the first body or eye for "PathGirl" and
// "PathEye", and nothing worn for every other key.
std::string soundPath(std::string_view key, std::string_view value);
// The outfit key as every scene reads it, by that rule.
std::string stored(const eng::Store& store, const std::string& key);

}  // namespace pirouelle::outfit_path
