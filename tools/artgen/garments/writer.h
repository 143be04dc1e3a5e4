#pragma once
// Saves drawings as the game's pictures: on the doll canvas, as wardrobe tiles, or on a canvas of their own.
#include <filesystem>
#include <functional>
#include <string>

#include "tools/artgen/garments/art.h"

namespace artgen::wear {

using Draw = std::function<void(Art&)>;

class Writer {
public:
    explicit Writer(std::filesystem::path resources) : root_(std::move(resources)) {}

    // `type/n` on the doll canvas and its tile `PICTURE/type/n`; `frame` narrows what the tile shows.
    void garment(const std::string& type, int n, const Draw& draw, const Box* frame = nullptr) const;
    void doll(const std::string& path, const Draw& draw) const;
    void tile(const std::string& path, const Draw& draw, const Box* frame = nullptr) const;
    void picture(const std::string& path, double width, double height, const Draw& draw) const;

private:
    void save(const std::string& path, double width, double height, const std::string& defs,
              const std::string& body) const;
    std::filesystem::path root_;
};

}  // namespace artgen::wear
