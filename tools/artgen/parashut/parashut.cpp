/*
 * Runs the parachute game's six drawing functions one after another, handing each the same output
 * folder.
 */
#include "tools/artgen/parashut/parashut.h"

namespace artgen {
void generateParashut(const std::filesystem::path& resources) {
    const auto dir = resources / "games" / "parashut";
    parashut::sky(dir);
    parashut::clouds(dir);
    parashut::parachute(dir);
    parashut::crate(dir);
    parashut::burst(dir);
    parashut::meadow(dir);
}
}  // namespace artgen
