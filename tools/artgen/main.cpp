// artgen RESOURCES_DIR: writes every generated picture below RESOURCES_DIR.
#include <cstdio>

#include "tools/artgen/doll/doll.h"
#include "tools/artgen/garments/garments.h"
#include "tools/artgen/rings/rings.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen RESOURCES_DIR\n");
        return 2;
    }
    const std::filesystem::path resources = argv[1];
    artgen::generateDoll(resources);
    artgen::generateGarments(resources);
    artgen::generateRings(resources);
    return 0;
}
