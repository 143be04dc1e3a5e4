#include "core/config.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace pirouelle {

GameConfig loadGameConfig(const std::filesystem::path& assetsDir) {
    GameConfig c;
    const auto file = assetsDir / "config.json";
    const auto content = eng::Resources::readFile(file);
    if (!content) return c;  // logged; the adverts and links stay off
    auto j = nlohmann::json::parse(*content, nullptr, false);
    if (!j.is_object()) {
        eng::logWarn("settings of the build in " + file.string() + " are not a JSON object; adverts and links are off");
        return c;
    }
    auto text = [&](const char* a, const char* b) {
        if (j.contains(a) && j[a].is_object() && j[a].contains(b) && j[a][b].is_string()) return j[a][b].get<std::string>();
        return std::string();
    };
    c.bannerId = text("adUnits", "banner");
    c.interstitialId = text("adUnits", "interstitial");
    c.shopRewardedId = text("adUnits", "shopRewarded");
    c.gameRewardedId = text("adUnits", "gameRewarded");
    c.storeLink = text("links", "store");
    c.privacyLink = text("links", "privacy");
    return c;
}

}  // namespace pirouelle
