/*
 * Checks stored outfit values and turns them into a garment type with a catalogue position. A
 * value is split at its slashes, its parts are matched with the forms its key allows, and the
 * number must then exist in the default catalogue for the value to be kept. Nothing here holds
 * state, and a bad value yields no garment or a fallback path instead of an error.
 */
#include "core/state/outfit_path.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/catalogue/catalogue.h"
#include "platform/store/store.h"

namespace pirouelle::outfit_path {

namespace {

bool oneOf(const std::string& s, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return s == n; });
}

// Accepts exactly a listed type and a number, and moves from the path's count from 1 to the
// catalogue's from 0: "jubka/12" gives {"jubka", 11}.
std::optional<Garment> plain(const std::vector<std::string>& parts, std::initializer_list<const char*> types) {
    if (parts.size() != 2 || !oneOf(parts[0], types)) return std::nullopt;
    auto n = number(parts[1]);
    if (!n) return std::nullopt;
    return Garment{parts[0], *n - 1};
}

}  // namespace

// Empty parts are kept, so there is one part more than there are slashes: "" gives a single empty
// part and "blusa/" gives "blusa" and "". The parsers rely on this to refuse stray slashes, by the
// count of parts or by an empty number.
std::vector<std::string> split(std::string_view path) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        size_t slash = path.find('/', from);
        parts.emplace_back(path.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from));
        if (slash == std::string_view::npos) return parts;
        from = slash + 1;
    }
}

std::string part(std::string_view path, size_t i) {
    auto parts = split(path);
    return i < parts.size() ? parts[i] : std::string();
}

std::optional<int> number(std::string_view text) {
    // Three digits at most keep the value within 999, so from_chars cannot overflow and its result
    // needs no check.
    if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    // Callers subtract 1 to get a position, so a "0" let through would become -1.
    if (n < 1) return std::nullopt;
    return n;
}

bool hasUnderSweater(int blouse) {
    // These are numbers as written in the path, counted from 1, not catalogue positions.
    constexpr std::array<int, 9> variants{4, 5, 7, 9, 10, 11, 12, 13, 17};
    return std::find(variants.begin(), variants.end(), blouse) != variants.end();
}

// Only the form is checked: a number past the end of the catalogue still parses, so callers must
// compare num with the catalogue's size before they index with it.
std::optional<Garment> parse(std::string_view key, std::string_view value) {
    const auto parts = split(value);
    const std::string k(key);
    if (k == "PathEye") {
        // The mood has to be one of the two but is not kept: "eye/Happy/3" and "eye/Sad/3" both
        // give {"eye", 2}.
        if (parts.size() != 3 || parts[0] != "eye" || !oneOf(parts[1], {"Happy", "Sad"})) return std::nullopt;
        auto n = number(parts[2]);
        return n ? std::optional<Garment>(Garment{"eye", *n - 1}) : std::nullopt;
    }
    if (k == "PathHairDown" || k == "PathHairUp") {
        // The garment's type is the style in the middle part, not "hair", since the catalogue is
        // looked up by style.
        const auto& styles = nameHair();
        if (parts.size() != 3 || parts[0] != "hair" || std::find(styles.begin(), styles.end(), parts[1]) == styles.end())
            return std::nullopt;
        auto n = number(parts[2]);
        return n ? std::optional<Garment>(Garment{parts[1], *n - 1}) : std::nullopt;
    }
    // "blusa/5" and "blusa/blusa2/5" both give {"blusa", 4}. Code that must tell them apart has to
    // look at the path itself, as soundPath does.
    if (k == "PathUp") {
        // The under-sweater picture is chosen again from the sweater worn.
        if (parts.size() == 3 && parts[0] == "blusa" && parts[1] == "blusa2") return plain({"blusa", parts[2]}, {"blusa"});
        return plain(parts, {"blusa"});
    }
    if (k == "PathGirl") return plain(parts, {"girl"});
    if (k == "PathSviter") return plain(parts, {"sviter", "kurtka"});
    if (k == "PathDown") return plain(parts, {"jince", "jubka", "shorts", "kupa", "platya"});
    if (k == "PathUkras") return plain(parts, {"ukras"});
    if (k == "PathAccess") return plain(parts, {"access"});
    if (k == "PathShoes") return plain(parts, {"shoes"});
    if (k == "PathSumki") return plain(parts, {"sumki"});
    if (k == "PathPet") return plain(parts, {"pet"});
    return std::nullopt;
}

std::string soundPath(std::string_view key, std::string_view value) {
    const auto garment = parse(key, value);
    // Only some blouses have a picture for wearing under a sweater.
    const bool underSweater = part(value, 1) == "blusa2";
    // num cannot be negative here, so the cast does not wrap. The + 1 returns to the path's
    // numbering: "blusa/blusa2/5" has num 4 and asks for 5, which is listed, while
    // "blusa/blusa2/6" is refused and ends as an empty path.
    if (garment && size_t(garment->num) < defaultCatalogue(garment->type).info.size() &&
        (!underSweater || hasUnderSweater(garment->num + 1)))
        return std::string(value);
    if (key == "PathGirl") return "girl/1";
    if (key == "PathEye") return "eye/Happy/1";
    return {};
}

std::string stored(const eng::Store& store, const std::string& key) { return soundPath(key, store.getString(key)); }

}  // namespace pirouelle::outfit_path
