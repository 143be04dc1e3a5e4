// The wardrobe along the bottom of the room: the row of type buttons and, under it, the scrolling list of
// garments of the chosen type or the list of hair styles. The girl stays in full view above it.
#include "core/catalogue/catalogue.h"
#include "core/layout/ui_build.h"
#include "core/view.h"
#include "hub/class_window_product.h"
#include "hub/layout/hub_layout.h"
#include "hub/wardrobe.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace pirouelle {

using eng::UiRect;

namespace {

constexpr float kStripTop = 1500;       // the strip's 420 px reach the bottom edge
constexpr float kTypeScale = 0.74f;     // type buttons, drawn from their 170 px frame
constexpr float kTileScale = 0.68f;     // garment tiles, drawn from their 300 x 360 frame
// 0.68 of the frame gives a cell of 204 x 244.8 px, low enough for the 250 px high garment list.
constexpr eng::Vec2 kTileCell{300 * kTileScale, 360 * kTileScale};
constexpr eng::Color kOutline{0.353f, 0.227f, 0.290f, 1};

void scaled(eng::GameObject& o, float s) { o.transform.localScale = {s, s}; }

// A horizontal scroll view whose content lines its children up in one row of cells.
eng::GameObject& horizontalList(eng::GameObject& parent, const std::string& name, const eng::UiLayout& layout,
                                eng::Vec2 cell, float spacing, eng::GameObject*& content) {
    auto& view = ui::image(parent, name, "", layout, true);
    view.get<eng::Image>()->color = {1, 1, 1, 0};
    auto& scroll = view.add<eng::ScrollView>();
    scroll.horizontal = true;
    scroll.vertical = false;
    // The height is read from sizeDelta, so the layout has to carry its size there, as the
    // callers' topLeft rectangles do. Callers add their cells to this object, not to the returned
    // view.
    content = &ui::group(view, name + "Content", UiRect::topLeft(0, 0, 10, layout.sizeDelta.y));
    auto& grid = content->add<eng::GridLayout>();
    grid.fill = eng::GridLayout::Fill::Columns;
    // One cell per column puts the children side by side in the order they were added, so the back
    // cell comes first in the garment list.
    grid.count = 1;
    grid.cellSize = cell;
    grid.spacing = {spacing, 0};
    grid.padLeft = 14;
    grid.padRight = 14;
    scroll.content = content;
    return view;
}

eng::GameObject& tileText(eng::GameObject& parent, const std::string& name, float size, const eng::UiLayout& l,
                              eng::Color color = ui::kInk) {
    auto& o = ui::text(parent, name, "", size, l, color);
    return o;
}

// Entry i of typeClothBtn and of newTypeCloth belongs to type i of nameTypeCloth(), so code that
// uses them by index has to keep that order.
void typeButtons(eng::GameObject& strip, Wardrobe& wardrobe) {
    eng::GameObject* content = nullptr;
    // A cell and its gap take 134 px, so after the 14 px padding seven whole buttons fit in 1064
    // px and an eighth is cut at the edge.
    horizontalList(strip, "scrollTypeCloth", UiRect::topLeft(8, 26, 1064, 136), {132, 136}, 2, content);
    const auto& types = nameTypeCloth();
    for (size_t i = 0; i < types.size(); ++i) {
        // The handler captures its own copy of the name, as it runs after this loop has ended; the
        // wardrobe is held by reference and has to outlive the button.
        const std::string type = types[i];
        auto& cell = ui::group(*content, "typeCell_" + type, UiRect::topLeft(0, 0, 132, 136));
        auto& h = wardrobe;
        auto& b = ui::button(cell, "btnType_" + type, "ui/type/frame", UiRect::centered(66, 70, 170, 170),
                             "ChooseTypeCloth:" + type, [&h, type] {
                                 h.hub.PlayPressBtnSound();
                                 h.ChooseTypeCloth(type);
                             });
        scaled(b, kTypeScale);
        // Hair pictures lie one folder deeper, under their style, so the hair button borrows the
        // first picture of style dlin.
        std::string picture = type == "hair" ? "PICTURE/hair/dlin/1" : "PICTURE/" + type + "/1";
        ui::image(b, "typePicture_" + type, picture, UiRect::centered(85, 80, 120, 120));
        wardrobe.typeClothBtn[i] = &b;
        wardrobe.newTypeCloth[i] = &ui::image(b, "newTypeCloth" + std::to_string(i), "ui/mark/new",
                                              UiRect::topLeft(112, -6, 64, 64));
        wardrobe.newTypeCloth[i]->setActive(false);
    }
}

void hairStyles(eng::GameObject& strip, Wardrobe& wardrobe) {
    eng::GameObject* content = nullptr;
    // This list takes the same rectangle as scrollProduct, so only one of the two should be active
    // at a time; this one starts hidden.
    wardrobe.scrollTypeHair =
        &horizontalList(strip, "scrollTypeHair", UiRect::topLeft(0, 166, 1080, 250), {230, 246}, 14, content);
    for (const std::string& style : nameHair()) {
        auto& cell = ui::group(*content, "hairCell_" + style, UiRect::topLeft(0, 0, 230, 246));
        auto& h = wardrobe;
        auto& b = ui::button(cell, "btnHair_" + style, "ui/type/frame", UiRect::centered(115, 120, 170, 170),
                             "ChooseTypeCloth:" + style, [&h, style] {
                                 h.hub.PlayPressBtnSound();
                                 h.ChooseTypeCloth(style);
                             });
        scaled(b, 1.32f);
        ui::image(b, "hairPicture_" + style, "PICTURE/hair/" + style + "/1", UiRect::centered(85, 80, 118, 118));
    }
    wardrobe.scrollTypeHair->setActive(false);
}

ClassWindowProduct& tile(eng::GameObject& content, Wardrobe& wardrobe, int id) {
    const std::string n = std::to_string(id);
    auto& cell = ui::group(content, "windowProduct" + n, UiRect::topLeft(0, 0, kTileCell.x, kTileCell.y));
    auto& t = cell.add<ClassWindowProduct>();
    t.id = id;
    t.wardrobe = &wardrobe;
    ClassWindowProduct* self = &t;
    // Everything inside the window is placed in the unscaled 300 x 360 frame and shrinks with it,
    // so the positions below are frame pixels, not cell pixels.
    auto& w = ui::image(cell, "window", "ui/tile/frame", UiRect::centered(kTileCell.x / 2, kTileCell.y / 2, 300, 360));
    scaled(w, kTileScale);
    t.window = &w;
    // This button and the lock both call press(), which is not told which one was pressed. Their
    // handlers hold a pointer to the component, so it must live as long as the buttons do.
    t.iconka = &ui::button(w, "iconka", "", UiRect::topLeft(22, 20, 256, 256), "pressCloth:" + n, [self] {
        self->wardrobe->hub.PlayPressBtnSound();
        self->press();
    });
    t.galka = &ui::image(w, "galka", "ui/mark/tick_on", UiRect::topLeft(214, 12, 72, 72));
    t.newww = &ui::image(w, "newww", "ui/mark/new", UiRect::topLeft(226, 6, 64, 64));
    t.closedBtn = &ui::button(w, "closedBtn", "ui/tile/lock", UiRect::stretch(), "pressClothClosed:" + n, [self] {
        self->wardrobe->hub.PlayPressBtnSound();
        self->press();
    });
    auto& plate = ui::image(*t.closedBtn, "levelPlate", "ui/tile/level_plate", UiRect::topLeft(40, 196, 220, 60));
    t.level = &tileText(plate, "level", 36, UiRect::stretch(14, 6, 14, 8), ui::kWhite);
    // The advert offer takes the place of the price's currency on the pill.
    t.video = &ui::image(w, "video", "ui/mark/video", UiRect::topLeft(30, 284, 60, 60));
    t.valuta = &ui::image(w, "valuta", wardrobe.valuta[0], UiRect::topLeft(34, 289, 52, 52));
    t.cost = &tileText(w, "cost", 40, UiRect::topLeft(92, 293, 176, 44));
    t.cost->get<eng::Text>()->alignX = eng::HAlign::Left;
    // This text starts at x 34 and runs over both the currency and the cost, so those two have to
    // be hidden when it shows; free shares the cost's rectangle in the same way.
    t.kupleno = &tileText(w, "kupleno", 36, UiRect::topLeft(34, 293, 232, 44));
    t.free = &tileText(w, "free", 38, UiRect::topLeft(92, 293, 176, 44), eng::Color{0.85f, 0.25f, 0.5f, 1});
    t.free->get<eng::Text>()->alignX = eng::HAlign::Left;
    // A fresh tile shows its window, icon, currency and cost; the other parts stay hidden until
    // the garment's state calls for them.
    for (eng::GameObject* o : {t.galka, t.newww, t.closedBtn, t.video, t.kupleno, t.free}) o->setActive(false);
    return t;
}

void garmentList(eng::GameObject& strip, Wardrobe& wardrobe) {
    wardrobe.scrollProduct = &horizontalList(strip, "scrollProduct", UiRect::topLeft(0, 166, 1080, 250),
                                             {kTileCell.x, kTileCell.y}, 10, wardrobe.contentScrollProduct);
    wardrobe.contentScrollProduct->get<eng::GridLayout>()->padTop = 2;
    // The way back to the hair styles is the list's first cell while a style's garments are shown.
    auto& backCell = ui::group(*wardrobe.contentScrollProduct, "backFromHairCell", UiRect::topLeft(0, 0, 120, 240));
    auto& h = wardrobe;
    ui::button(backCell, "backFromHair", "ui/button/icon/back", UiRect::centered(70, 122, 130, 130),
               "pressBackFromHair", [&h] {
                   h.hub.PlayPressBtnSound();
                   h.pressBackFromHair();
               });
    // The whole cell is kept, not just its button. It is a sibling of the tiles, so code that
    // empties the list has to spare it or this pointer dangles.
    wardrobe.backFromHair = &backCell;
    backCell.setActive(false);
    // The factory is stored in the wardrobe it refers to, so a copy of that wardrobe would still
    // build tiles for the first one.
    wardrobe.windowProductPrfb = [&h](eng::GameObject& content, int id) -> ClassWindowProduct& {
        return tile(content, h, id);
    };
}

}  // namespace

void buildWardrobe(eng::GameObject& canvas, Wardrobe& wardrobe) {
    auto& strip = ui::image(canvas, "wardrobe", "ui/panel/scroll_strip", UiRect::topLeft(0, kStripTop, 1080, 420), true);
    // The title hangs on the canvas, not on the strip, so its y is 1500 - 62 = 1438 and its 60 px
    // end 2 px above the strip.
    auto& title = ui::text(canvas, "textNameTypeCloth", "", 46, UiRect::topLeft(36, kStripTop - 62, 420, 60), ui::kWhite);
    auto* t = title.get<eng::Text>();
    t->alignX = eng::HAlign::Left;
    t->outlineWidth = 5;
    t->outlineColor = kOutline;
    wardrobe.textNameTypeCloth = &title;
    typeButtons(strip, wardrobe);
    garmentList(strip, wardrobe);
    hairStyles(strip, wardrobe);
}

}  // namespace pirouelle
