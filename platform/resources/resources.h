#pragma once
// Content by resource path, confined to the assets folder. Paths from the stored settings are outside
// input: anything but plain relative names of the expected characters is refused.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// How much of content still on its way (the browser's download after the start package) is there.
struct Arrival {
    bool complete = true;
    float share = 1;  // 0..1 of its bytes
};

class Resources {
public:
    explicit Resources(std::filesystem::path assetsDir);

    // Letters, digits, '_', '-', and '/' between non-empty parts; no "..", "." parts or absolute paths.
    static bool isSafePath(std::string_view resourcePath);

    // A whole file; nullopt with the reason logged when it is missing, not a file, or unreadable.
    static std::optional<std::string> readFile(const std::filesystem::path& file);

    // Resources/<path>.svg or .png, when it exists.
    std::optional<std::filesystem::path> spriteFile(std::string_view resourcePath) const;
    // Resources/<path>.json (or .txt), read whole.
    std::optional<std::string> readText(std::string_view resourcePath) const;
    // sounds/<name>.wav, or .ogg
    std::optional<std::filesystem::path> soundFile(std::string_view name) const;
    // fonts/<file>
    std::optional<std::filesystem::path> fontFile(std::string_view fileName) const;

    const std::filesystem::path& assetsDir() const { return dir_; }

    // All content is there from the start unless a source says otherwise (the browser's page).
    void setArrivalSource(std::function<Arrival()> source) { arrival_ = std::move(source); }
    Arrival arrival() const { return arrival_ ? arrival_() : Arrival{}; }

private:
    std::optional<std::filesystem::path> existing(const std::filesystem::path& base, std::string_view rel,
                                                  std::initializer_list<const char*> exts) const;
    std::filesystem::path dir_;
    std::function<Arrival()> arrival_;
};

}  // namespace eng
