#pragma once
// The photo album on disk: the photos of the folder, newest first, and their thumbnails, made once and
// kept in a hidden folder beside them. Safe to call off the main thread (touches no engine state).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/image/picture.h"

namespace pirouelle {

struct AlbumListing {
    enum class State { Ok, Missing, Unreadable };
    State state = State::Missing;
    std::vector<std::string> photos;  // file names, newest first, at most the number asked for
    int total = 0;                    // every PNG in the folder
    int notPhotos = 0;                // other files the player may have put there
};

inline constexpr const char* kThumbnailFolder = ".thumbs";
inline constexpr int kThumbnailWidth = 270, kThumbnailHeight = 480;

AlbumListing listAlbum(const std::filesystem::path& album, size_t maxListed);
std::filesystem::path thumbnailPath(const std::filesystem::path& album, const std::string& photo);
// The kept thumbnail when it is as new as its photo, else one made from the photo and kept (when the
// folder lets it); nullopt when the photo cannot be read.
std::optional<eng::Picture> thumbnail(const std::filesystem::path& album, const std::string& photo);
// Deletes the photo and its thumbnail; false when the photo is still there.
bool removePhoto(const std::filesystem::path& album, const std::string& photo);

}  // namespace pirouelle
