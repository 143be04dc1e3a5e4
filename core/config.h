#pragma once
// Build settings read from <assets>/config.json: the ad unit identifiers and the two links.
#include <filesystem>
#include <string>
#include <string_view>

namespace pirouelle {

struct GameConfig {
    std::string bannerId, interstitialId, shopRewardedId, gameRewardedId;
    std::string storeLink, privacyLink;
};

// The settings from the text of config.json; whatever is missing or of the wrong kind stays empty.
GameConfig parseGameConfig(std::string_view jsonText);
// Missing or unreadable settings are logged and leave the fields empty.
GameConfig loadGameConfig(const std::filesystem::path& assetsDir);

}  // namespace pirouelle
