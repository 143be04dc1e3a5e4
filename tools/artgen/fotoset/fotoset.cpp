#include "tools/artgen/fotoset/fotoset.h"

#include <cmath>

#include "tools/artgen/lib/svg.h"

namespace artgen::fotoset {

std::string circle(double cx, double cy, double r) {
    // Two arcs make the whole circle as one path.
    return "M" + fmt(cx - r) + " " + fmt(cy) + " A" + fmt(r) + " " + fmt(r) + " 0 1 0 " + fmt(cx + r) + " " +
           fmt(cy) + " A" + fmt(r) + " " + fmt(r) + " 0 1 0 " + fmt(cx - r) + " " + fmt(cy) + " Z";
}

}  // namespace artgen::fotoset

namespace artgen {

void generateFotoset(const std::filesystem::path& resources) {
    const std::filesystem::path dir = resources / "games" / "fotoset";
    fotoset::background(dir);
    fotoset::props(dir);
    fotoset::words(dir);
}

}  // namespace artgen
