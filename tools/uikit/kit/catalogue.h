#pragma once
// Where the generated pictures go, and the list of them that the interface kit's document is made from.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/uikit/kit/paint.h"

namespace uikit {

struct Entry {
    std::string path;     // resource path without extension, e.g. "ui/button/wide_pink"
    double width, height; // intended drawn size on the 1080 x 1920 reference screen
    std::string use;      // what it is for
};

class Catalogue {
public:
    explicit Catalogue(std::filesystem::path resources) : resources_(std::move(resources)) {}

    // Writes <resources>/<path>.svg and records the entry; returns false if the file could not be written.
    bool save(Pic& pic, const std::string& path, const std::string& use);
    // A section heading for the document, placed before the entries saved after it.
    void section(const std::string& title, const std::string& note = "");

    const std::vector<Entry>& entries() const { return entries_; }
    bool failed() const { return failed_; }
    // The markdown list of every picture, grouped by section.
    std::string markdown() const;

private:
    struct Section {
        std::string title, note;
        size_t first;
    };
    std::filesystem::path resources_;
    std::vector<Entry> entries_;
    std::vector<Section> sections_;
    bool failed_ = false;
};

}  // namespace uikit
