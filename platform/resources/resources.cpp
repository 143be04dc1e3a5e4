/*
 * Turns resource names into files and reads text files whole. A lookup first passes the name
 * through isSafePath and then probes the disk for its candidates in order; a refused name and an
 * absent file both give nullopt, so a caller can't tell them apart. readFile takes a full path and
 * does no name check of its own; readText hands it only paths that existing has found.
 */
#include "platform/resources/resources.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"

namespace eng {

Resources::Resources(std::filesystem::path assetsDir) : dir_(std::move(assetsDir)) {}

bool Resources::isSafePath(std::string_view p) {
    if (p.empty() || p.size() > 200) return false;
    size_t partLen = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '/' || c == '.';
        if (!ok) return false;
        if (c == '/') {
            if (partLen == 0) return false;  // leading slash or empty part
            partLen = 0;
        } else {
            ++partLen;
        }
    }
    // A last part of length zero means a trailing slash, as in "a/". From here on each part has at
    // least one character, which part.front() below relies on.
    if (partLen == 0) return false;
    // Dots are allowed inside names only, never as "." or ".." parts.
    size_t start = 0;
    while (start <= p.size()) {
        size_t slash = p.find('/', start);
        std::string_view part = p.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // A leading dot is refused in each part: "a/.b" fails, while "a/b.c" and "a/b..c" pass.
        if (part == "." || part == ".." || part.front() == '.') return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::existing(const std::filesystem::path& base, std::string_view rel,
                                                         std::initializer_list<const char*> exts) const {
    if (!isSafePath(rel)) return std::nullopt;
    // The order of exts is the priority, so an .svg hides a .png of the same name.
    for (const char* ext : exts) {
        std::filesystem::path f = base / (std::string(rel) + ext);
        // With an error code the check doesn't throw; a file that can't be examined counts as
        // absent.
        std::error_code ec;
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::spriteFile(std::string_view p) const {
    return existing(dir_ / "Resources", p, {".svg", ".png"});
}

std::optional<std::string> Resources::readText(std::string_view p) const {
    auto f = existing(dir_ / "Resources", p, {".json", ".txt"});
    if (!f) return std::nullopt;
    return readFile(*f);
}

std::optional<std::string> Resources::readFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        logWarn("cannot read " + file.string() + ": " + (std::filesystem::exists(file, ec) ? "not a file" : "missing"));
        return std::nullopt;
    }
    // Reading errors come back as a failed stream, never as an exception out of the loader.
    try {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream ss;
        if (in) ss << in.rdbuf();
        // Only the input stream is tested. Copying an empty file sets the fail bit on ss, not on
        // in, so it still returns an empty string.
        if (!in || in.bad()) {
            logWarn("cannot read " + file.string() + ": " + std::strerror(errno));
            return std::nullopt;
        }
        return ss.str();
    } catch (const std::exception& e) {
        logWarn("cannot read " + file.string() + ": " + e.what());
        return std::nullopt;
    }
}

std::optional<std::filesystem::path> Resources::soundFile(std::string_view name) const {
    return existing(dir_ / "sounds", name, {".wav", ".ogg"});
}

std::optional<std::filesystem::path> Resources::fontFile(std::string_view fileName) const {
    // This lookup doesn't go through existing, so it checks the name itself. The name carries its
    // own extension, and a font in the assets wins over the system's.
    if (!isSafePath(fileName)) return std::nullopt;
    std::filesystem::path f = dir_ / "fonts" / std::string(fileName);
    std::error_code ec;
    if (std::filesystem::is_regular_file(f, ec)) return f;
    f = std::filesystem::path("/usr/share/fonts/truetype/noto") / std::string(fileName);
    if (std::filesystem::is_regular_file(f, ec)) return f;
    return std::nullopt;
}

}  // namespace eng
