// uikit RESOURCES_DIR [--doc FILE]: writes every interface and scene picture below RESOURCES_DIR; with --doc, also
// writes the markdown list of them.
#include <cstdio>
#include <cstring>
#include <fstream>

#include "tools/uikit/scenes/scenes.h"
#include "tools/uikit/widgets/widgets.h"

namespace {
// Written word for word ahead of the generated list. Its colours repeat kOutline and the tone
// table by hand, so a palette change has to be made here as well.
const char* kDocIntro =
    "# Interface kit\n\n"
    "Every picture of the interface and of the start page and hub scenes, generated at build time by "
    "`tools/uikit` into `<build>/assets/Resources/` (regenerate this list with "
    "`build/tools/uikit/uikit /tmp/ui --doc docs/ui-kit.md`). A path names `Resources/<path>.svg`.\n\n"
    "- **Size** is the intended drawn size in pixels of the 1080 x 1920 reference screen, and is also the SVG's own "
    "size. Draw a picture at that size or scaled by one factor in both directions: the SVG rasteriser keeps the "
    "aspect ratio (a different aspect leaves an empty band), so pick the variant whose shape fits.\n"
    "- **Text is game text**, never part of a picture: titles and button labels in `fonts/NotoSans-Bold.ttf` "
    "(`NotoSansDevanagari-Bold.ttf` for hi), white with a plum outline (#5a3a4a, 3..6 px), or plain plum on light "
    "plates; body text in `NotoSans-Regular.ttf`, plum. The game's name on the start page is game text too.\n"
    "- Fills (`*_fill`, the continue ring) are separate pictures drawn over their frame with the image widget's "
    "fill amount; the inset is given with each.\n"
    "- Palette: outline #5a3a4a; pink #ffc6df..#ff8cc0, lilac #ecdcff..#bd9cf2, mint #d8fff3..#8fe8cf, green "
    "#c4f7c9..#6fd98a, blue #c8ebff..#73bff5, warm yellow #fff4a8..#ffd451, cream sheet #fffbfd..#ffeef6.\n\n";
}  // namespace

int main(int argc, char** argv) {
    // Exactly one or three arguments are accepted. The comparison is reached only when argc is 4,
    // so argv[2] exists by then.
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--doc") == 0)) {
        std::fprintf(stderr, "usage: uikit RESOURCES_DIR [--doc FILE]\n");
        return 2;
    }
    // One catalogue passes through all the makers, so its result and its list are read only after
    // the last of them.
    uikit::Catalogue c(argv[1]);
    uikit::makeButtons(c);
    uikit::makeIcons(c);
    uikit::makePanels(c);
    uikit::makeHud(c);
    uikit::makeBars(c);
    uikit::makeMarks(c);
    uikit::makeTiles(c);
    uikit::makeGameTiles(c);
    uikit::makeExtras(c);
    uikit::makeStartScene(c);
    uikit::makeHubScene(c);
    // Checked once at the end: a picture that fails does not keep the later makers from running,
    // but it does prevent the list from being written. Status 1 means a failed write, 2 a wrong
    // command line.
    if (c.failed()) {
        std::fprintf(stderr, "uikit: could not write every picture below %s\n", argv[1]);
        return 1;
    }
    if (argc == 4) {
        // Binary mode keeps the line ends as they are on any platform.
        std::ofstream out(argv[3], std::ios::binary);
        out << kDocIntro << c.markdown();
        if (!out) return 1;
    }
    return 0;
}
