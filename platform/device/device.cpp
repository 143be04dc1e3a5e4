/*
 * Answers for the system around the game: its language, links and a folder of saved pictures.
 * Language, folder and headless flag are settled once in the constructor, from the configuration
 * first and the environment after it. Saving writes a picture under a temporary name and then
 * gives it its final one, so a half-written picture does not appear under that name. A refused
 * save returns false and leaves its reason until the next save.
 */
#include "platform/device/device.h"

#include <SDL.h>

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <fstream>

#include "platform/engine/engine.h"
#include "platform/core/log.h"
#include "platform/web/page.h"
#include "platform/resources/resources.h"

namespace eng {

namespace {
// Keeps the part before the first separator: "pt_BR.UTF-8" gives "pt", "de-AT" gives "de".
std::string lower2(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t cut = s.find_first_of("_-.@");
    if (cut != std::string::npos) s.resize(cut);
    return s;
}

std::string deviceLanguage() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The text is copied out before the list is freed, and an empty language falls through to
        // the environment.
        std::string lang = locales[0].language ? locales[0].language : "";
        SDL_free(locales);
        if (!lang.empty()) return lower2(lang);
    }
    // The order is the POSIX one: LC_ALL overrides LC_MESSAGES, which overrides LANG. "C" and
    // "POSIX" name no language.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v && std::string(v) != "C" && std::string(v) != "POSIX")
            return lower2(v);
    return "en";
}

std::filesystem::path picturesDir(const EngineConfig& c) {
    if (!c.galleryDir.empty()) return c.galleryDir;
    if (!c.dataDir.empty()) return c.dataDir / "Gallery";
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / "Pictures";
    return std::filesystem::current_path() / "Pictures";
}
}  // namespace

Device::Device(const EngineConfig& c)
    : language_(c.systemLanguage.empty() ? deviceLanguage() : lower2(c.systemLanguage)),
      gallery_(picturesDir(c)),
      headless_(c.headless) {}

void Device::openUrl(const std::string& url) {
    // Recorded first, so headless runs and failed openings are listed too.
    opened_.push_back(url);
    logInfo("open link " + url);
    if (!headless_ && SDL_OpenURL(url.c_str()) != 0) logWarn(std::string("could not open the link: ") + SDL_GetError());
}

// An error while looking, such as a folder that cannot be read, counts as no picture instead of
// throwing.
bool Device::galleryHas(const std::string& album, const std::string& fileName) const {
    std::error_code ec;
    return std::filesystem::exists(gallery_ / album / fileName, ec);
}

bool Device::saveToGallery(const std::vector<uint8_t>& png, const std::string& album, const std::string& fileName) {
    auto refuse = [&](std::string why) {
        galleryError_ = std::move(why);
        return false;
    };
    // The album name may end in a blank; the file name must be a plain name.
    if (fileName.empty() || !Resources::isSafePath(fileName) || fileName.find('/') != std::string::npos ||
        album.empty() || album.find('/') != std::string::npos || album.find("..") != std::string::npos)
        return refuse("not a plain album or file name: " + album + "/" + fileName);
    if (png.empty()) return refuse("the picture is empty");
    std::error_code ec;
    std::filesystem::path dir = gallery_ / album;
    std::filesystem::create_directories(dir, ec);
    if (ec) return refuse("cannot make the album " + dir.string() + ": " + ec.message());
    // Placed in the album itself, because a hard link cannot cross file systems.
    std::filesystem::path tmp = dir / (fileName + ".part");
    {
        std::ofstream out(tmp, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Closed before the test, since the last buffered bytes are written here and a full disk
        // may show only now.
        out.close();
        if (!out) {
            std::filesystem::remove(tmp, ec);
            return refuse("cannot write " + tmp.string() + ": " + std::strerror(errno));
        }
    }
    // A hard link never replaces an existing picture, unlike a rename.
    const std::filesystem::path target = dir / fileName;
#ifdef __EMSCRIPTEN__
    // The page's file system has no hard links; only this page writes the album, so a look first is enough.
    const bool linked = !std::filesystem::exists(target, ec) && (std::filesystem::rename(tmp, target, ec), !ec);
#else
    const bool linked = ::link(tmp.c_str(), target.c_str()) == 0;
#endif
    // Taken before the remove below, which may change errno.
    const std::string why = linked ? "" : std::strerror(errno);
    // After a link the picture has two names, and this drops only the temporary one.
    std::filesystem::remove(tmp, ec);
    if (!linked) return refuse("cannot save " + target.string() + ": " + why);
    galleryError_.clear();
    // In the browser the album lives in the page's storage, out of the player's reach: hand over a copy.
    web::offerDownload(png, fileName, "image/png");
    return true;
}

}  // namespace eng
