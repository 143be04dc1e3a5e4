#pragma once
// Device services: system language, links, the gallery.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

struct EngineConfig;

class Device {
public:
    explicit Device(const EngineConfig& config);

    // Two-letter language code of the device ("uk", "de", "en", ...), lower case.
    const std::string& systemLanguage() const { return language_; }

    // Opens a link in the browser (not in headless runs); every link opened is remembered.
    void openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return opened_; }

    // Saves PNG bytes as <album>/<fileName> in the gallery, never over an existing picture; false when
    // it could not, with the reason in lastGalleryError().
    bool saveToGallery(const std::vector<uint8_t>& png, const std::string& album, const std::string& fileName);
    bool galleryHas(const std::string& album, const std::string& fileName) const;
    const std::string& lastGalleryError() const { return galleryError_; }
    std::filesystem::path galleryDir() const { return gallery_; }

private:
    std::string language_;
    std::filesystem::path gallery_;
    bool headless_;
    std::vector<std::string> opened_;
    std::string galleryError_;
};

}  // namespace eng
