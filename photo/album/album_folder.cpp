/*
 * Finds the photos of a folder and serves small pictures of them, working straight on the disk and
 * keeping nothing in memory between calls. listAlbum gives the newest names; such a name goes back
 * to thumbnail, which reuses a stored small picture or makes one from the photo, or to
 * removePhoto, which deletes both. These two refuse a name that is not a plain file name before
 * they touch the disk.
 */
#include "photo/album/album_folder.h"

#include <algorithm>
#include <cctype>

namespace pirouelle {

namespace fs = std::filesystem;

namespace {

struct Found {
    std::string name;
    fs::file_time_type time;
};

bool isPng(const std::string& name) {
    // Something must stand before the extension: "a.png" has 5 characters and passes, ".png" alone
    // does not.
    if (name.size() < 5) return false;
    std::string ext = name.substr(name.size() - 4);
    // tolower is undefined for negative values, which a char of a non-ASCII name can have, hence
    // the cast.
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

// Newest first; among photos of the same second, the higher number ("Screenshot10" after "Screenshot9").
bool newer(const Found& a, const Found& b) {
    if (a.time != b.time) return a.time > b.time;
    if (a.name.size() != b.name.size()) return a.name.size() > b.name.size();
    return a.name > b.name;
}

// A plain file name of the folder, never a path that leads elsewhere.
bool plainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

}  // namespace

AlbumListing listAlbum(const fs::path& album, size_t maxListed) {
    AlbumListing out;
    std::error_code ec;
    // A folder that does not exist leaves the state at Missing and the list empty.
    if (!fs::exists(album, ec)) return out;
    std::vector<Found> found;
    fs::directory_iterator it(album, ec), end;
    if (ec || !fs::is_directory(album, ec)) {
        out.state = AlbumListing::State::Unreadable;
        return out;
    }
    out.state = AlbumListing::State::Ok;
    for (; it != end; it.increment(ec)) {
        if (ec) {
            out.state = AlbumListing::State::Unreadable;
            break;
        }
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;  // the thumbnails, half-written saves
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        if (!isPng(name)) {
            ++out.notPhotos;
            continue;
        }
        // A time that cannot be read comes back as the smallest one, so that photo sorts last.
        found.push_back({name, it->last_write_time(fileError)});
    }
    out.total = int(found.size());
    const size_t kept = std::min(maxListed, found.size());
    // Only the part that is returned gets sorted: of 500 photos with 60 asked for, 440 stay
    // unordered, while total still says 500.
    std::partial_sort(found.begin(), found.begin() + std::ptrdiff_t(kept), found.end(), newer);
    for (size_t i = 0; i < kept; ++i) out.photos.push_back(std::move(found[i].name));
    return out;
}

fs::path thumbnailPath(const fs::path& album, const std::string& photo) {
    return album / kThumbnailFolder / photo;
}

std::optional<eng::Picture> thumbnail(const fs::path& album, const std::string& photo) {
    if (!plainName(photo)) return std::nullopt;
    const fs::path source = album / photo, kept = thumbnailPath(album, photo);
    std::error_code ec;
    const auto photoTime = fs::last_write_time(source, ec);
    if (ec) return std::nullopt;
    std::error_code keptError;
    // A missing thumbnail sets keptError and an unreadable one yields no picture; both fall
    // through and are made anew.
    if (fs::last_write_time(kept, keptError) >= photoTime && !keptError)
        if (auto small = eng::readPng(kept)) return small;
    auto full = eng::readPng(source);
    if (!full) return std::nullopt;
    eng::Picture small = eng::shrunkToFit(*full, kThumbnailWidth, kThumbnailHeight);
    fs::create_directories(kept.parent_path(), ec);
    // A folder that refuses the thumbnail still shows it; it is made again next time.
    if (!ec) eng::writePng(small, kept);
    return small;
}

bool removePhoto(const fs::path& album, const std::string& photo) {
    if (!plainName(photo)) return false;
    std::error_code ec;
    fs::remove(thumbnailPath(album, photo), ec);
    fs::remove(album / photo, ec);
    // The answer depends on the photo alone: one that was already gone counts as removed, and a
    // thumbnail left behind does not matter.
    return !fs::exists(album / photo, ec);
}

}  // namespace pirouelle
