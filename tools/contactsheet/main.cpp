// contactsheet ASSETS_DIR OUT_DIR: PNG sheets of the tile pictures, the doll in a few dozen outfits, every
// hair alone and under every headwear, and every face, for checking the generated art by eye. Missing
// pictures are skipped with a message.
#include <cstdio>

#include "tools/contactsheet/canvas.h"
#include "tools/contactsheet/sheets.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: contactsheet ASSETS_DIR OUT_DIR\n");
        return 2;
    }
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    contactsheet::Session session;
    if (!session.ok()) {
        std::fprintf(stderr, "contactsheet: SDL start failed: %s\n", SDL_GetError());
        return 1;
    }
    std::filesystem::path assets = argv[1];
    const std::filesystem::path resources =
        std::filesystem::exists(assets / "Resources") ? assets / "Resources" : assets;
    const std::filesystem::path out = argv[2];
    contactsheet::Font font = contactsheet::openFont(resources.parent_path(), 13);
    int written = 0;
    written += contactsheet::tileSheets(resources, out, font.get());
    written += contactsheet::outfitSheet(resources, out, font.get());
    written += contactsheet::hairSheets(resources, out, font.get());
    written += contactsheet::headwearSheets(resources, out, font.get());
    written += contactsheet::faceSheet(resources, out, font.get());
    std::printf("contactsheet: %d sheets in %s\n", written, out.string().c_str());
    return 0;
}
