#pragma once
// The album inside the photo scene: a scrolling grid of the photos taken, newest first, each shown full
// screen on a tap, with a way back and a delete that asks first. The folder is read by a worker thread;
// only the thumbnails in view (and a row either side) are made and kept in memory.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/lang/album_lang.h"
#include "photo/album/album_worker.h"
#include "platform/anim/anim_targets.h"
#include "platform/core/object.h"

namespace eng {
class PixelImage;
class ScrollView;
}  // namespace eng

namespace pirouelle {

class PhotoAlbum : public eng::Component {
public:
    // More photos than this are counted and said, and only the newest shown.
    static constexpr size_t kMaxShown = 600;
    static constexpr int kColumns = 3;
    static constexpr float kCellWidth = 280, kCellHeight = 498, kSpacing = 20;
    static constexpr float kGridWidth = 880, kViewHeight = 990;

    // Bound by the layout.
    eng::GameObject *panelAlbum = nullptr, *albumWindow = nullptr, *albumStatus = nullptr, *albumTitle = nullptr;
    eng::ScrollView* albumScroll = nullptr;
    eng::GameObject* albumGrid = nullptr;
    eng::GameObject *panelPhoto = nullptr, *photoWindow = nullptr, *photoNote = nullptr;
    eng::PixelImage* photoShown = nullptr;
    eng::GameObject *panelDelete = nullptr, *deleteQuestion = nullptr, *wordYes = nullptr, *wordNo = nullptr;
    eng::GameObject *clickAudio = nullptr, *panelAudio = nullptr;
    std::filesystem::path folder;  // the album's folder in the gallery

    void start() override;
    void update(float dt) override;

    // The buttons.
    void openAlbum();
    void closeAlbum();
    void openPhoto(int index);
    void closePhoto();
    void askDelete();
    void yesDelete();
    void noDelete();
    void onPanelEvent(const std::string& name);

    const AlbumListing& listing() const { return listing_; }
    int cellCount() const { return int(cells_.size()); }
    // The cells whose thumbnails are wanted now: the rows in view and one either side.
    std::pair<int, int> cellsInView() const;
    void playClick();

private:
    struct Cell {
        eng::GameObject* button = nullptr;
        eng::PixelImage* thumb = nullptr;
        eng::GameObject* broken = nullptr;
        enum class State { Empty, Shown, Broken } state = State::Empty;
    };
    void handle(AlbumAnswer& a);
    void showListing(AlbumListing listing);
    void showThumbnail(const std::string& name, std::shared_ptr<const eng::Picture> picture);
    void showPhoto(const std::string& name, std::shared_ptr<const eng::Picture> picture);
    void buildCells();
    void askForThumbnails();
    void refreshStatus();

    LangAlbum lng_;
    std::unique_ptr<AlbumWorker> worker_;
    AlbumListing listing_;
    bool listed_ = false, deleteFailed_ = false;
    std::vector<Cell> cells_;
    std::map<std::string, int> cellOf_;
    std::vector<std::string> wanted_;
    int shownPhoto_ = -1;  // the cell shown full screen
};

// Passes a panel's animation events to the album.
class AlbumPanelEvents : public eng::Component, public eng::AnimationEventReceiver {
public:
    PhotoAlbum* album = nullptr;
    void onAnimationEvent(const std::string& name) override {
        if (album) album->onPanelEvent(name);
    }
};

// One photo's cell of the grid, with its thumbnail and the mark of a photo that cannot be read.
eng::GameObject& albumCell(eng::GameObject& grid, PhotoAlbum& album, int index, eng::PixelImage*& thumb,
                           eng::GameObject*& broken);
// Builds the album's panels on a canvas of the photo scene and binds them to the album.
void buildAlbumPanels(eng::GameObject& canvas, PhotoAlbum& album);

}  // namespace pirouelle
