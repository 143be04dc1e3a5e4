// The hub: the girl's dressing room, its middle left free for her.
#include "tools/uikit/scenes/room_parts.h"
#include "tools/uikit/scenes/scenes.h"
#include "tools/uikit/widgets/widgets.h"

namespace uikit {

using artgen::fmt;

namespace {

// A lighter arched alcove in the middle wall frames the girl like a little stage.
void alcove(Pic& pic) {
    // The sides are 480 apart, so radius 240 makes the top an exact half circle, from y 640 up to
    // y 400, where the gradient starts.
    const std::string arch = "M300 1180L300 640A240 240 0 0 1 780 640L780 1180Z";
    pic.fill(arch, pic.vertical(400, 1180, "#fbf5ff", "#f1e6ff"));
    // The frame repeats the arch without the closing Z, so no line runs across its foot. The thin
    // lilac line must follow, as it lies on the middle of this wide white one.
    pic.svg().add("<path d='M300 1180L300 640A240 240 0 0 1 780 640L780 1180' fill='none' stroke='#ffffff' "
                  "stroke-width='22'/>");
    pic.svg().add("<path d='M300 1180L300 640A240 240 0 0 1 780 640L780 1180' fill='none' stroke='#d9c2f2' "
                  "stroke-width='4'/>");
    room::lightSpot(pic, 540, 760, 420, 0.7);
}

}  // namespace

void makeHubScene(Catalogue& c) {
    Pic pic(1080, 1920);
    room::dottedWall(pic, 0, 1200, "#e6d6fb", "#f3eaff", "#ffffff");
    alcove(pic);
    // Has to follow the alcove, whose foot reaches down to y 1180: the panelling covers it from
    // about y 1034.
    room::wainscot(pic, 1040, 1200);
    room::planks(pic, 1200, 1920, "#f8e0d2", "#eec3b5");
    room::fairyLights(pic, 250, 830, 420, 40, 11);
    room::pictureFrame(pic, 70, 300, 170, 200, tone::mint);
    room::pictureFrame(pic, 850, 290, 160, 130, tone::pink);
    room::wardrobe(pic, 6, 1250, 300, 760);
    room::vanityMirror(pic, 770, 1250, 300, 820);
    room::rug(pic, 540, 1400, 400, 96, tone::pink);
    // The plants stand at y 1330, in front of the furniture at 1250, and so are painted after it.
    room::plant(pic, 236, 1330, 0.8);
    room::plant(pic, 846, 1330, 0.8);
    for (auto [x, y, r] : {std::tuple{360.0, 520.0, 16.0}, {730.0, 560.0, 20.0}, {270.0, 1000.0, 12.0},
                           {820.0, 1330.0, 14.0}})
        drawSparkle(pic, x, y, r, 0.85);
    // The arch and rug positions in this text are typed by hand and must be changed along with the
    // drawing.
    c.save(pic, "scene/hub/background",
           "hub: the dressing room (full screen). The girl stands in the lit arch, x 300..780 (the mock-up draws "
           "her canvas 600 x 1200 at (240, 246), soles at y 1400); the rug centred at (540, 1400) is where her "
           "feet go. Wardrobe at the left (x 6..306, y 430..1250), vanity mirror at the "
           "right (x 770..1070, y 430..1250), floor from y 1200, so side buttons can sit over their edges");
}

}  // namespace uikit
