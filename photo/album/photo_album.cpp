/*
 * Runs the album's grid, its full-screen photo and the delete question, leaving file work to the
 * worker. Opening the album asks for a listing; update() then collects answers each frame, and the
 * listing rebuilds the cells. From then on the scroll position decides which thumbnails are
 * requested and which are released. Answers are matched by photo name, since the listing or the
 * open photo may have changed by the time they arrive. The status line is worked out afresh from
 * the listing, the cell states and the last failed delete.
 */
#include "photo/album/photo_album.h"

#include <algorithm>
#include <cmath>

#include "core/lang/lang_records.h"
#include "core/state/keys.h"
#include "core/view.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/resources/resources.h"
#include "platform/ui/pixel_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace pirouelle {

namespace {

// The text with every "{n}" as its number.
std::string filled(std::string text, std::initializer_list<int> numbers) {
    int n = 0;
    for (int value : numbers) {
        const std::string mark = "{" + std::to_string(n++) + "}", number = std::to_string(value);
        // The search resumes after the inserted number. With 600 and 742, "{0} of {1}" becomes
        // "600 of 742".
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + number.size()))
            text.replace(at, mark.size(), number);
    }
    return text;
}

constexpr float kRow = PhotoAlbum::kCellHeight + PhotoAlbum::kSpacing;

}  // namespace

void PhotoAlbum::start() {
    auto& e = engine();
    // When the language file cannot be read, the words keep the defaults of LangAlbum.
    if (auto text = e.resources().readText(langResourcePath<LangAlbum>(storedLanguage(e.store()).code)))
        lng_ = parseLangRecord<LangAlbum>(*text);
    view::setText(albumTitle, lng_.wordAlbum);
    view::setText(deleteQuestion, lng_.wordDeleteQuestion);
    view::setText(wordYes, lng_.wordYes);
    view::setText(wordNo, lng_.wordNo);
}

void PhotoAlbum::playClick() { view::playSource(clickAudio); }

void PhotoAlbum::openAlbum() {
    view::show(panelAlbum);
    view::trigger(albumWindow, "In");
    // Read afresh at every opening: the photos of this visit come first.
    if (!worker_) worker_ = std::make_unique<AlbumWorker>(folder, kMaxShown);
    worker_->list();
    // The status shows the loading text until the new listing arrives; the old cells stay in place
    // meanwhile.
    listed_ = false;
    deleteFailed_ = false;
    refreshStatus();
}

void PhotoAlbum::closeAlbum() { view::trigger(albumWindow, "Out"); }

void PhotoAlbum::onPanelEvent(const std::string& name) {
    // Closing only triggers the "Out" animation. The panel counts as shown until its hide event
    // arrives here.
    if (name == "openSound") view::playOneShot(panelAudio, "appearSound");
    else if (name == "closeSound") view::playOneShot(panelAudio, "disSound");
    else if (name == "hideAlbum") view::hide(panelAlbum);
    else if (name == "hidePhoto") view::hide(panelPhoto);
}

void PhotoAlbum::update(float) {
    // The worker exists only once the album has been opened.
    if (!worker_) return;
    if (engine().config().fixedStep) worker_->settle(std::chrono::seconds(5));
    for (AlbumAnswer& a : worker_->takeAnswers()) handle(a);
    // While a photo covers the grid, thumbnails are neither requested nor released.
    if (view::shown(panelAlbum) && !view::shown(panelPhoto)) askForThumbnails();
}

void PhotoAlbum::handle(AlbumAnswer& a) {
    switch (a.kind) {
        case AlbumAnswer::Kind::Listed: showListing(std::move(a.listing)); break;
        case AlbumAnswer::Kind::Thumbnail: showThumbnail(a.name, std::move(a.picture)); break;
        case AlbumAnswer::Kind::Photo: showPhoto(a.name, std::move(a.picture)); break;
        case AlbumAnswer::Kind::Removed:
            deleteFailed_ = !a.removed;
            refreshStatus();
            break;
    }
}

void PhotoAlbum::showListing(AlbumListing listing) {
    listing_ = std::move(listing);
    listed_ = true;
    // Cells come before the status, which counts the broken ones among them.
    buildCells();
    refreshStatus();
}

void PhotoAlbum::buildCells() {
    for (Cell& c : cells_) engine().scenes().destroy(*c.button);
    cells_.clear();
    cellOf_.clear();
    // The new cells start empty. Without this, a request equal to the last one would look already
    // sent and they would stay blank.
    wanted_.clear();
    for (size_t i = 0; i < listing_.photos.size(); ++i) {
        Cell c;
        c.button = &albumCell(*albumGrid, *this, int(i), c.thumb, c.broken);
        cellOf_[listing_.photos[i]] = int(i);
        cells_.push_back(c);
    }
}

std::pair<int, int> PhotoAlbum::cellsInView() const {
    // An empty range: no index is both at least 0 and at most -1.
    if (!albumScroll || cells_.empty()) return {0, -1};
    const float top = std::max(0.0f, -albumScroll->contentPosition().y);
    // A row is 518 high. Scrolled down by 1036, the view starts at row 2 and ends at 2026, inside
    // row 3; with one spare row either side that is rows 1 to 4, cells 3 to 14. The last index is
    // then cut to the cells that exist.
    const int firstRow = std::max(0, int(std::floor(top / kRow)) - 1);
    const int lastRow = int(std::floor((top + kViewHeight) / kRow)) + 1;
    return {firstRow * kColumns, std::min(int(cells_.size()) - 1, (lastRow + 1) * kColumns - 1)};
}

void PhotoAlbum::askForThumbnails() {
    const auto [first, last] = cellsInView();
    std::vector<std::string> wanted;
    for (int i = 0; i < int(cells_.size()); ++i) {
        Cell& c = cells_[size_t(i)];
        const bool inView = i >= first && i <= last;
        // Broken cells are not asked for again until a new listing rebuilds them.
        if (inView && c.state == Cell::State::Empty) wanted.push_back(listing_.photos[size_t(i)]);
        // Out of view, a thumbnail gives its memory back; it is read again from its kept file.
        if (!inView && c.state == Cell::State::Shown) {
            c.thumb->setPicture(nullptr);
            c.state = Cell::State::Empty;
        }
    }
    // Sent only on a change, because each request replaces the worker's whole thumbnail queue. The
    // copy is kept before the list is moved away.
    if (wanted != wanted_) {
        wanted_ = wanted;
        worker_->wantThumbnails(std::move(wanted));
    }
}

void PhotoAlbum::showThumbnail(const std::string& name, std::shared_ptr<const eng::Picture> picture) {
    auto it = cellOf_.find(name);
    // The photo may have left the album since its thumbnail was requested.
    if (it == cellOf_.end()) return;
    Cell& c = cells_[size_t(it->second)];
    const bool wasBroken = c.state == Cell::State::Broken;
    // Mirrors what is still outstanding. If the picture is dropped below because its cell scrolled
    // away, the cell stays empty and is requested again once back in view.
    std::erase(wanted_, name);
    if (picture) {
        const auto [first, last] = cellsInView();
        if (it->second < first || it->second > last) return;
        c.thumb->setPicture(std::move(picture));
        c.state = Cell::State::Shown;
    } else {
        c.state = Cell::State::Broken;
        view::show(c.broken);
    }
    if (wasBroken != (c.state == Cell::State::Broken)) refreshStatus();
}

void PhotoAlbum::refreshStatus() {
    if (!listed_) {
        view::setText(albumStatus, lng_.wordLoading);
        return;
    }
    std::string line;
    switch (listing_.state) {
        case AlbumListing::State::Missing: line = lng_.wordNoFolder; break;
        case AlbumListing::State::Unreadable: line = lng_.wordCannotOpen; break;
        case AlbumListing::State::Ok:
            // With 742 photos and 600 cells the line gives both numbers; when all are listed it
            // gives the total alone.
            if (listing_.total == 0) line = lng_.wordEmpty;
            else if (size_t(listing_.total) > listing_.photos.size())
                line = filled(lng_.wordNewest, {int(listing_.photos.size()), listing_.total});
            else line = filled(lng_.wordPhotos, {listing_.total});
            break;
    }
    const int broken = int(std::count_if(cells_.begin(), cells_.end(),
                                         [](const Cell& c) { return c.state == Cell::State::Broken; }));
    // Adds photos that failed to decode to the files the listing rejected: 2 and 3 are reported as
    // 5.
    if (broken + listing_.notPhotos > 0) line += "\n" + filled(lng_.wordNotShown, {broken + listing_.notPhotos});
    if (deleteFailed_) line += "\n" + lng_.wordCannotDelete;
    view::setText(albumStatus, line);
}

void PhotoAlbum::openPhoto(int index) {
    if (index < 0 || index >= int(cells_.size()) || !worker_) return;
    shownPhoto_ = index;
    const Cell& c = cells_[size_t(index)];
    // The thumbnail stands in until the photo itself is read.
    photoShown->setPicture(c.state == Cell::State::Shown ? c.thumb->sharedPicture()
                                                         : nullptr);
    view::setText(photoNote, c.state == Cell::State::Broken ? lng_.wordCannotShow : "");
    view::show(panelPhoto);
    view::hide(panelDelete);
    view::trigger(photoWindow, "In");
    if (c.state != Cell::State::Broken) worker_->wantPhoto(listing_.photos[size_t(index)]);
}

void PhotoAlbum::showPhoto(const std::string& name, std::shared_ptr<const eng::Picture> picture) {
    // Drops a late answer when the photo has been closed or another one opened since.
    if (shownPhoto_ < 0 || listing_.photos[size_t(shownPhoto_)] != name || !view::shown(panelPhoto)) return;
    if (picture) photoShown->setPicture(std::move(picture));
    else view::setText(photoNote, lng_.wordCannotShow);
}

void PhotoAlbum::closePhoto() {
    // Makes showPhoto() ignore an answer still on its way while the window animates out.
    shownPhoto_ = -1;
    view::hide(panelDelete);
    view::trigger(photoWindow, "Out");
}

void PhotoAlbum::askDelete() {
    if (shownPhoto_ >= 0) view::show(panelDelete);
}

void PhotoAlbum::noDelete() { view::hide(panelDelete); }

void PhotoAlbum::yesDelete() {
    if (shownPhoto_ < 0 || !worker_) return;
    // Removal is queued before the listing, and urgent jobs run in order, so the new listing
    // reflects the outcome. The name is read before closePhoto() resets the index.
    worker_->remove(listing_.photos[size_t(shownPhoto_)]);
    worker_->list();
    closePhoto();
}

}  // namespace pirouelle
