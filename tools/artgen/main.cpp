// artgen RESOURCES_DIR: writes every generated picture below RESOURCES_DIR.
#include <cstdio>

#include "tools/artgen/doll/doll.h"
#include "tools/artgen/duhi/duhi.h"
#include "tools/artgen/fotoset/fotoset.h"
#include "tools/artgen/garments/garments.h"
#include "tools/artgen/lift/lift.h"
#include "tools/artgen/para/para.h"
#include "tools/artgen/parashut/parashut.h"
#include "tools/artgen/rings/rings.h"
#include "tools/artgen/bath/bath.h"
#include "tools/artgen/photo/photo.h"

// Exit status 2 means a wrong argument count, caught before any generator runs, so a mistaken call
// writes no pictures; 0 means that the last generator has returned.
int main(int argc, char** argv) {
    // argc counts the program name too, so exactly one argument gives 2; "artgen res extra" gives
    // 3 and prints the usage.
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen RESOURCES_DIR\n");
        return 2;
    }
    // A relative directory is taken from the working directory: "res" sends the pairs pictures to
    // res/games/para.
    const std::filesystem::path resources = argv[1];
    artgen::generateDoll(resources);
    artgen::generateGarments(resources);
    artgen::generateRings(resources);
    artgen::generateFotoset(resources);
    artgen::generateBath(resources);
    artgen::generatePhoto(resources);
    artgen::generatePara(resources);
    artgen::generateLift(resources);
    artgen::generateParashut(resources);
    artgen::generateDuhi(resources);
    return 0;
}
