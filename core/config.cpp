/*
 * Turns config.json into a GameConfig without throwing on bad text. loadGameConfig() reads the
 * file and parses it once just to warn when it is not a JSON object, then hands the same text to
 * parseGameConfig(), which picks out each value by group and name.
 */
#include "core/config.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace pirouelle {

GameConfig parseGameConfig(std::string_view jsonText) {
    GameConfig c;
    // Text that cannot be parsed gives a discarded value, which is not an object, so the next test
    // catches it too.
    const auto j = nlohmann::json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    if (!j.is_object()) return c;
    // Strings only: a number in place of an identifier gives an empty text and is not converted.
    auto text = [&](const char* a, const char* b) {
        const auto group = j.find(a);
        if (group == j.end() || !group->is_object()) return std::string();
        const auto value = group->find(b);
        return value != group->end() && value->is_string() ? value->get<std::string>() : std::string();
    };
    c.bannerId = text("adUnits", "banner");
    c.interstitialId = text("adUnits", "interstitial");
    c.shopRewardedId = text("adUnits", "shopRewarded");
    c.gameRewardedId = text("adUnits", "gameRewarded");
    c.storeLink = text("links", "store");
    c.privacyLink = text("links", "privacy");
    return c;
}

GameConfig loadGameConfig(const std::filesystem::path& assetsDir) {
    const auto file = assetsDir / "config.json";
    const auto content = eng::Resources::readFile(file);
    if (!content) return {};  // logged; the adverts and links stay off
    const auto j = nlohmann::json::parse(*content, nullptr, false);
    if (!j.is_object()) eng::logWarn("the build settings in " + file.string() + " are not a JSON object; adverts and links are off");
    return parseGameConfig(*content);
}

}  // namespace pirouelle
