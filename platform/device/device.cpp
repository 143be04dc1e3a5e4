#include "platform/device/device.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/web/page.h"
#include "platform/resources/resources.h"

namespace eng {

namespace {
std::string lower2(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t cut = s.find_first_of("_-.@");
    if (cut != std::string::npos) s.resize(cut);
    return s;
}

std::string deviceLanguage() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string lang = locales[0].language ? locales[0].language : "";
        SDL_free(locales);
        if (!lang.empty()) return lower2(lang);
    }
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
    opened_.push_back(url);
    logInfo("open link " + url);
    if (!headless_ && SDL_OpenURL(url.c_str()) != 0) logWarn(std::string("could not open the link: ") + SDL_GetError());
}

bool Device::saveToGallery(const std::vector<uint8_t>& png, const std::string& album, const std::string& fileName) {
    // The album name may end in a blank; the file name must be a plain name.
    if (fileName.empty() || !Resources::isSafePath(fileName) || fileName.find('/') != std::string::npos ||
        album.empty() || album.find('/') != std::string::npos || album.find("..") != std::string::npos)
        return false;
    std::error_code ec;
    std::filesystem::path dir = gallery_ / album;
    std::filesystem::create_directories(dir, ec);
    std::filesystem::path tmp = dir / (fileName + ".part");
    {
        std::ofstream out(tmp, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) return false;
    }
    std::filesystem::rename(tmp, dir / fileName, ec);
    if (ec) return false;
    // In the browser the album lives in the page's storage, out of the player's reach: hand over a copy.
    web::offerDownload(png, fileName, "image/png");
    return true;
}

}  // namespace eng
