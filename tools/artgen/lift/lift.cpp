/*
 * Draws all the lift game's pictures into one folder below the given resources.
 */
#include "tools/artgen/lift/lift.h"

namespace artgen {
void generateLift(const std::filesystem::path& resources) {
    const auto dir = resources / "games" / "lift";
    lift::shaft(dir);
    lift::cabin(dir);
    lift::interface(dir);
}
}  // namespace artgen
