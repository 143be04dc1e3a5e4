// The album's panels: the window with its title, the status line and the grid of thumbnails; the photo
// full screen with its back and delete buttons; and the question before a delete.
#include "core/layout/ui_build.h"
#include "core/layout/window_anim.h"
#include "photo/album/photo_album.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/pixel_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace pirouelle {

using eng::UiRect;

namespace {

constexpr eng::Color kPlum{0.353f, 0.227f, 0.29f, 1};
constexpr eng::Color kCellFrame{1, 1, 1, 0.85f};

// A button that clicks, then does what it is for.
eng::GameObject& albumButton(eng::GameObject& parent, PhotoAlbum& album, const std::string& name,
                             const std::string& sprite, const eng::UiLayout& at, const std::string& op,
                             std::function<void()> then) {
    // The button holds album by reference, so album must outlive it. The action is moved in and
    // kept with the button.
    return ui::button(parent, name, sprite, at, op, [&album, then = std::move(then)] {
        album.playClick();
        then();
    });
}

eng::GameObject& label(eng::GameObject& parent, const std::string& name, float size, const eng::UiLayout& at) {
    auto& o = ui::text(parent, name, "", size, at, ui::kWhite);
    auto* t = o.get<eng::Text>();
    t->outlineWidth = 4;
    // The text stays on one line and shrinks to fit, so a longer word in another language does not
    // run out of its button.
    t->outlineColor = kPlum;
    t->wrap = false;
    t->bestFit = true;
    return o;
}

void animated(eng::GameObject& window, PhotoAlbum& album, const std::string& hideEvent) {
    // The receiver of the events sits on the same object as the animator that names them. Both
    // windows share the two sound events; the hide event differs, so that each closes its own
    // panel.
    window.add<AlbumPanelEvents>().album = &album;
    ui::addWindowAnimator(window, {"closeSound", hideEvent}, "openSound");
}

void albumWindow(eng::GameObject& canvas, PhotoAlbum& album) {
    // The full-screen panel is what gets switched on and off. The window inside it carries the
    // animator, so the backdrop beside it takes no part in the movement.
    auto& p = ui::group(canvas, "panelAlbum", UiRect::stretch());
    ui::backdrop(p, "albumBackdrop");
    auto& w = ui::image(p, "albumWindow", "ui/panel/window", UiRect::centered(540, 1000, 960, 1280), true);
    animated(w, album, "hideAlbum");
    auto& rib = ui::image(w, "albumRibbon", "ui/panel/ribbon_pink", UiRect::centered(480, 20, 760, 180));
    // Texts are made empty and remembered in album, through which their words are set later in the
    // current language.
    album.albumTitle = &ui::text(rib, "wordAlbum", "", 60, UiRect::centered(380, 76, 520, 80), ui::kWhite);
    albumButton(w, album, "albumClose", "ui/button/icon/close", UiRect::centered(900, 60, 130, 130), "closeAlbum",
                [&album] { album.closeAlbum(); });
    auto& status = ui::text(w, "albumStatus", "", 40, UiRect::centered(480, 185, 820, 110));
    status.get<eng::Text>()->bestFit = true;
    album.albumStatus = &status;
    // The frame of the scroll has no picture and is fully transparent, because it serves the
    // ScrollView and is not meant to be seen.
    auto& view = ui::image(w, "albumScroll", "", UiRect::topLeft(40, 250, PhotoAlbum::kGridWidth, PhotoAlbum::kViewHeight),
                           true);
    view.get<eng::Image>()->color = {1, 1, 1, 0};
    // There are no cells yet, so the grid starts with no height.
    auto& grid = ui::group(view, "albumGrid", UiRect::topLeft(0, 0, PhotoAlbum::kGridWidth, 0));
    auto& layout = grid.add<eng::GridLayout>();
    // albumCell sizes its cells by the same constants; change them in one place for both.
    layout.cellSize = {PhotoAlbum::kCellWidth, PhotoAlbum::kCellHeight};
    layout.spacing = {PhotoAlbum::kSpacing, PhotoAlbum::kSpacing};
    layout.count = PhotoAlbum::kColumns;
    auto& scroll = view.add<eng::ScrollView>();
    scroll.content = &grid;
    album.albumScroll = &scroll;
    album.albumGrid = &grid;
    album.panelAlbum = &p;
    album.albumWindow = &w;
    // Hidden only after its parts are built and their pointers stored, so the album can fill it
    // before it is first shown.
    p.setActive(false);
}

// Placed inside the photo's panel, so it disappears together with the photo. It gets no animator
// and is simply switched on and off.
void deleteQuestion(eng::GameObject& panel, PhotoAlbum& album) {
    auto& p = ui::group(panel, "panelDelete", UiRect::stretch());
    ui::backdrop(p, "deleteBackdrop");
    auto& d = ui::image(p, "deleteWindow", "ui/panel/dialog", UiRect::centered(540, 1000, 800, 560), true);
    album.deleteQuestion = &ui::text(d, "wordDeleteQuestion", "", 54, UiRect::centered(400, 190, 660, 240));
    auto& yes = albumButton(d, album, "btnYesDelete", "ui/button/small_red", UiRect::centered(220, 420, 280, 110),
                            "yesDelete", [&album] { album.yesDelete(); });
    // Measured inside the button: 140 is half its width of 280, and 47 lies a little above the
    // middle of its height of 110.
    album.wordYes = &label(yes, "wordYes", 50, UiRect::centered(140, 47, 230, 64));
    auto& no = albumButton(d, album, "btnNoDelete", "ui/button/small_green", UiRect::centered(580, 420, 280, 110),
                           "noDelete", [&album] { album.noDelete(); });
    album.wordNo = &label(no, "wordNo", 50, UiRect::centered(140, 47, 230, 64));
    album.panelDelete = &p;
    p.setActive(false);
}

void photoViewer(eng::GameObject& canvas, PhotoAlbum& album) {
    auto& p = ui::group(canvas, "panelPhoto", UiRect::stretch());
    ui::backdrop(p, "photoBackdrop", 0.92f);
    auto& w = ui::group(p, "photoWindow", UiRect::stretch());
    animated(w, album, "hidePhoto");
    // The margin of 300 keeps the photo clear of the back and delete buttons, which are 190 high.
    auto& picture = ui::group(w, "photoShown", UiRect::stretch(60, 60, 60, 300));
    album.photoShown = &picture.add<eng::PixelImage>();
    // Lies over the place of the photo, for words shown there instead of a picture.
    album.photoNote = &ui::text(w, "photoNote", "", 50, UiRect::centered(540, 900, 900, 200), ui::kWhite);
    albumButton(w, album, "photoBack", "ui/button/icon/back", UiRect::centered(200, 1780, 190, 190), "closePhoto",
                [&album] { album.closePhoto(); });
    albumButton(w, album, "photoDelete", "ui/button/icon/trash", UiRect::centered(880, 1780, 190, 190), "askDelete",
                [&album] { album.askDelete(); });
    // Built after the picture and the buttons, so it comes later in the panel than what it has to
    // cover.
    deleteQuestion(p, album);
    album.panelPhoto = &p;
    album.photoWindow = &w;
    p.setActive(false);
}

}  // namespace

// Makes one cell and hands back, through thumb and broken, the two parts the caller needs once the
// photo has been read or has failed. The index is captured by value: cell 3 is named "albumPhoto3"
// and opens whatever photo is third from zero when pressed.
eng::GameObject& albumCell(eng::GameObject& grid, PhotoAlbum& album, int index, eng::PixelImage*& thumb,
                           eng::GameObject*& broken) {
    auto& cell = albumButton(grid, album, "albumPhoto" + std::to_string(index), "",
                             UiRect::topLeft(0, 0, PhotoAlbum::kCellWidth, PhotoAlbum::kCellHeight),
                             "openPhoto:" + std::to_string(index), [&album, index] { album.openPhoto(index); });
    // The cell has no sprite, only this colour; the thumbnail is set in by 8 on each side, which
    // leaves the colour visible as a frame.
    cell.get<eng::Image>()->color = kCellFrame;
    thumb = &ui::group(cell, "thumb", UiRect::stretch(8, 8, 8, 8)).add<eng::PixelImage>();
    broken = &ui::image(cell, "unreadable", "ui/icon/question", UiRect::centered(140, 249, 110, 110));
    broken->setActive(false);
    return cell;
}

void buildAlbumPanels(eng::GameObject& canvas, PhotoAlbum& album) {
    auto& sounds = ui::group(canvas, "albumAudio", UiRect::stretch());
    // This source gets no clip here, while the one for clicks keeps "click". With two of them,
    // neither has to change its clip for the other.
    sounds.add<eng::AudioSource>().group = eng::AudioGroup::Sound;
    album.panelAudio = &sounds;
    auto& click = ui::group(canvas, "albumClick", UiRect::stretch());
    auto& src = click.add<eng::AudioSource>();
    src.clip = "click";
    src.group = eng::AudioGroup::Sound;
    album.clickAudio = &click;
    // The viewer is added after the album window, so it comes later on the canvas than the panel
    // it opens over.
    albumWindow(canvas, album);
    photoViewer(canvas, album);
}

}  // namespace pirouelle
