#include "core/config.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace pirouelle {

GameConfig loadGameConfig(const std::filesystem::path& assetsDir) {
    GameConfig c;
    std::ifstream in(assetsDir / "config.json");
    if (!in) return c;
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) return c;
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
