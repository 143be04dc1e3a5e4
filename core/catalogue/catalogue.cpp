/*
 * Holds the built-in garment table and converts catalogues to and from JSON. defaultCatalogue()
 * finds a key's row and has parseRow() expand it, and SaveInfo::save() stores the result for each
 * key. For reading there are two ways: fromJson() takes a text at its word, while
 * catalogueFromStored() starts from the defaults and lets the text change only the marks. Garments
 * carry no identifier, so their position in the list is what ties a stored record to a table
 * entry.
 */
#include "core/catalogue/catalogue.h"

#include <climits>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/store/store.h"

namespace pirouelle {

namespace {

struct Row {
    const char* key;
    // level/coins/crystals per garment; '*' marks one owned from the start
    const char* garments;
};

// Append new garments at the end of a row: inserting or reordering would shift stored purchases
// onto other garments. A key listed in catalogueKeys() but absent here would get an empty
// catalogue.
const Row kDefaults[] = {
    {"girl", "1/0/0* 1/0/0*"},
    {"eye", "1/0/0* 2/25/3 2/30/3 3/40/4 4/50/5 5/80/6"},
    {"blusa", "1/10/0 1/10/0 1/10/0 1/15/0 2/20/1 2/25/1 2/25/2 3/30/2 3/35/2 3/35/3 3/40/4 4/40/4 4/45/5 4/50/5 "
              "5/55/6 5/60/7 5/70/7 5/80/8"},
    {"jince", "1/20/0 2/25/2 2/30/2 3/45/3 4/60/4 5/65/5"},
    {"sviter", "1/10/0 1/15/0 2/25/2 2/30/2 3/40/3 4/55/4 5/70/6"},
    {"jubka", "1/10/0 1/15/0 1/15/0 2/20/2 2/25/2 2/25/2 3/30/2 3/30/3 3/45/3 4/50/4 4/55/4 4/60/4 5/65/5 5/70/5 "
              "5/80/6"},
    {"shorts", "1/15/0 2/25/2 3/30/2 4/40/3 4/50/3 5/60/4 5/80/6"},
    {"kurtka", "1/15/0 2/25/2 2/30/2 3/35/3 4/45/3 5/50/4 5/65/5"},
    {"platya", "1/15/0 1/40/0 2/50/3 3/70/4 4/90/4 4/120/5 5/150/7 5/200/8"},
    {"kupa", "1/15/0 1/18/0 2/25/2 3/30/2 4/50/3 5/70/4"},
    {"shoes", "1/10/0 1/10/0 1/15/0 1/18/0 2/25/2 2/25/2 2/30/2 2/30/2 3/35/2 3/45/3 4/45/3 4/50/3 5/60/3 5/75/4 "
              "5/90/5"},
    {"ukras", "1/15/0 2/20/1 3/35/2 4/50/3 5/70/5"},
    {"access", "1/15/0 1/18/0 2/25/1 3/25/1 3/35/2 4/40/2 4/40/2 5/50/3"},
    {"sumki", "1/18/0 1/20/0 2/30/1 2/35/2 3/35/2 3/40/3 4/55/3 5/65/4 5/80/5"},
    {"pet", "2/100/4 4/150/6"},
    {"dlin", "1/0/0* 2/18/2 3/25/3 3/30/3 4/35/3 5/45/4 5/60/4"},
    {"kare", "1/0/0* 2/20/1 3/25/3 3/30/3 4/45/4"},
    {"kosa", "1/0/0* 2/15/1 3/20/2 3/25/2 4/30/4"},
    {"kosichki", "1/0/0* 2/15/1 3/20/2 3/25/3 4/30/5"},
    {"kudr", "1/0/0* 2/20/1 3/20/2 4/25/3 4/30/3 5/30/4 5/45/5"},
    {"lopatki", "1/0/0* 1/0/0* 2/15/1 3/15/2 4/20/2 5/25/3"},
    {"puchki", "1/0/0* 1/0/0* 2/10/1 3/15/2 4/25/3 4/30/3 5/40/5"},
    {"puchok", "1/0/0* 2/15/1 3/20/2 4/25/2 5/30/3"},
    {"hvost", "1/0/0* 2/15/1 3/25/2 4/30/3 5/35/4 5/40/5"},
    {"other", "1/0/0* 2/15/1 3/20/3 4/30/4 5/45/6"},
};

// Expands one row, item by item. "2/25/3" becomes level 2, 25 coins, 3 crystals, not owned and
// marked new; "1/0/0*" becomes level 1, free, owned and not new.
InfoCloth parseRow(const Row& row) {
    InfoCloth c;
    std::string text = row.garments;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(' ', pos);
        if (end == std::string::npos) end = text.size();
        std::string item = text.substr(pos, end - pos);
        // For the last item end is text.size(), so pos passes the end and the loop stops.
        pos = end + 1;
        // Two spaces in a row give an empty item, and back() below must not be called on an empty
        // string.
        if (item.empty()) continue;
        Info i;
        bool owned = item.back() == '*';
        // Reading stops after the third number, so the '*' need not be removed first.
        std::sscanf(item.c_str(), "%d/%d/%d", &i.level, &i.costCoin, &i.costCrystall);
        i.stateCost = owned;
        // Ponytails never carry the new mark.
        i.newCloth = !owned && std::string(row.key) != "hvost";
        c.info.push_back(i);
    }
    return c;
}

}  // namespace

// The ordered JSON type writes the fields in the order they are set here; the plain type would
// sort them by name.
std::string toJson(const InfoCloth& c) {
    nlohmann::ordered_json arr = nlohmann::ordered_json::array();
    for (const Info& i : c.info) {
        nlohmann::ordered_json o;
        o["level"] = i.level;
        o["costCoin"] = i.costCoin;
        o["costCrystall"] = i.costCrystall;
        o["stateCost"] = i.stateCost;
        o["newCloth"] = i.newCloth;
        arr.push_back(std::move(o));
    }
    nlohmann::ordered_json root;
    root["info"] = std::move(arr);
    return root.dump();
}

namespace {

// An owned or new flag as it may have been stored: true, "true" and 1 all count; a missing one is
// the fallback.
bool storedFlag(const nlohmann::json& e, const char* k, bool fallback = false) {
    const auto v = e.find(k);
    if (v == e.end()) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number_integer()) return v->get<long long>() == 1;
    if (v->is_number_float()) return v->get<double>() == 1.0;
    // A value of another kind, such as null or "yes", counts as false and not as the fallback,
    // which serves only a missing field.
    return v->is_string() && v->get<std::string>() == "true";
}

// Reads the wide type first so that a number too large for int, such as 3000000000, gives 0
// instead of being cut down. Missing and fractional values give 0 as well.
int storedNumber(const nlohmann::json& e, const char* k) {
    const auto v = e.find(k);
    if (v == e.end() || !v->is_number_integer()) return 0;
    const long long n = v->get<long long>();
    return n < INT_MIN || n > INT_MAX ? 0 : int(n);
}

}  // namespace

// One entry that is not an object rejects the whole text and drops the entries already read, while
// a field missing from an object only becomes 0 or false.
bool fromJson(std::string_view text, InfoCloth& out) {
    out.info.clear();
    // The last argument turns exceptions off, so broken text comes back as a discarded value,
    // tested next.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("info") || !j["info"].is_array()) return false;
    for (auto& e : j["info"]) {
        if (!e.is_object()) {
            out.info.clear();
            return false;
        }
        Info i;
        i.level = storedNumber(e, "level");
        i.costCoin = storedNumber(e, "costCoin");
        i.costCrystall = storedNumber(e, "costCrystall");
        i.stateCost = storedFlag(e, "stateCost");
        i.newCloth = storedFlag(e, "newCloth");
        out.info.push_back(i);
    }
    return true;
}

// The result has the length of the default list whatever the text holds. For "girl", with two
// garments, a third stored entry is ignored, and with one stored entry the second garment keeps
// its defaults. An unknown key with a valid text gives an empty catalogue, not none.
std::optional<InfoCloth> catalogueFromStored(const std::string& key, std::string_view text) {
    InfoCloth merged = defaultCatalogue(key);
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("info") || !j["info"].is_array()) return std::nullopt;
    const auto& stored = j["info"];
    for (size_t i = 0; i < merged.info.size() && i < stored.size(); ++i) {
        // A damaged entry leaves its garment at the defaults but still takes up its position, so
        // the later ones stay aligned.
        if (!stored[i].is_object()) continue;
        Info& g = merged.info[i];
        // A garment owned from the start stays owned: the first outfit is made of them.
        g.stateCost = g.stateCost || storedFlag(stored[i], "stateCost");
        // Only a missing field keeps the default mark; a stored false clears it.
        g.newCloth = storedFlag(stored[i], "newCloth", g.newCloth);
    }
    return merged;
}

// "hair" has no catalogue of its own: its garments are spread over the ten keys in nameHair().
const std::vector<std::string>& nameTypeCloth() {
    static const std::vector<std::string> names{"girl",  "hair",   "eye",    "blusa", "jince",  "sviter",
                                                "jubka", "shorts", "kurtka", "platya", "kupa",  "shoes",
                                                "ukras", "access", "sumki",  "pet"};
    return names;
}

const std::vector<std::string>& nameHair() {
    static const std::vector<std::string> names{"dlin",    "kare",   "kosa",   "kosichki", "kudr",
                                                "lopatki", "puchki", "puchok", "hvost",    "other"};
    return names;
}

const std::vector<std::string>& catalogueKeys() {
    static const std::vector<std::string> keys{"girl",   "eye",    "dlin",   "kare",  "kosa",   "kosichki", "kudr",
                                               "lopatki", "puchki", "puchok", "hvost", "other",  "blusa",    "jince",
                                               "sviter", "jubka",  "shorts", "kurtka", "platya", "kupa",    "shoes",
                                               "ukras",  "access", "sumki",  "pet"};
    return keys;
}

InfoCloth defaultCatalogue(const std::string& key) {
    for (const Row& r : kDefaults)
        if (key == r.key) return parseRow(r);
    return {};
}

// Owned marks return to the starred garments alone, so running this on a store in use erases its
// purchases.
void SaveInfo::save(eng::Store& store) {
    for (const std::string& key : catalogueKeys()) store.setString(key, toJson(defaultCatalogue(key)));
}

}  // namespace pirouelle
