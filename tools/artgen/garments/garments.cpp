/*
 * Builds one Writer for the resources folder and lends it to the family writers one after another,
 * so garments, pets and obstacles all go out through the same object.
 */
#include "tools/artgen/garments/garments.h"

#include "tools/artgen/garments/families.h"

namespace artgen {
void generateGarments(const std::filesystem::path& resources) {
    const wear::Writer w(resources);
    wear::writeTops(w);
    wear::writeSweaters(w);
    wear::writeJackets(w);
    wear::writeTrousers(w);
    wear::writeShorts(w);
    wear::writeSkirts(w);
    wear::writeDresses(w);
    wear::writeSwimsuits(w);
    wear::writeShoes(w);
    wear::writeEarrings(w);
    wear::writeAccessories(w);
    wear::writeBags(w);
    wear::writePets(w);
    wear::writeObstacles(w);
}
}  // namespace artgen
