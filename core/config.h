#pragma once
// Build settings read from <assets>/config.json: the ad unit identifiers and the two links.
#include <filesystem>
#include <string>

namespace pirouelle {

struct GameConfig {
    std::string bannerId, interstitialId, shopRewardedId, gameRewardedId;
    std::string storeLink, privacyLink;
};

// Missing or unreadable settings are logged and leave the fields empty.
GameConfig loadGameConfig(const std::filesystem::path& assetsDir);

}  // namespace pirouelle
