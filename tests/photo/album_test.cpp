// The album in the photo scene: what it shows for a missing, empty, small and large album and for files
// it cannot read; thumbnails made once, kept beside the photos and made only for the cells in view;
// the photo full screen and its delete, which asks first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "photo/album/album_folder.h"
#include "photo/album/photo_album.h"
#include "photo/screenshot_script.h"
#include "platform/device/device.h"
#include "platform/image/picture.h"
#include "platform/ui/pixel_image.h"
#include "platform/ui/scroll_view.h"
#include "tests/support/play_game.h"

namespace {

namespace fs = std::filesystem;
using pirouelle::PhotoAlbum;

// Fills a gallery folder with small generated photos, opens the album in the photo scene and
// compares its cells, status text and thumbnail files with what was put there. Most tests go in
// one order: write the files, load the scene, open the album, then look. What a cell shows and
// what is kept on disk are counted apart, because a thumbnail can leave memory while its file
// stays. Each generated photo carries its number in the red channel, so one pixel tells which
// photo a cell shows.
eng::Picture solid(int w, int h, uint8_t red) {
    eng::Picture p{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 255)};
    // Every byte starts at 255 and only the first of each four is replaced, so a red of 7 gives 7,
    // 255, 255, 255: opaque, with green and blue full.
    for (size_t i = 0; i < p.rgba.size(); i += 4) p.rgba[i] = red;
    return p;
}

void writeFile(const fs::path& file, const std::string& bytes) {
    // Binary mode keeps line-end bytes exactly as given. The temporary stream closes at the end of
    // the statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary) << bytes;
}

struct AlbumGame : testing_support::PlayGame<pirouelle::ScreenshotScript> {
    explicit AlbumGame(const std::string& name)
        : PlayGame({"Screenshot", "album", "", {}}, name, "none"),
          folder(t.engine.device().galleryDir() / pirouelle::ScreenshotScript::kAlbum) {}
    fs::path folder;

    // Photos Screenshot1.png .. n, each a second newer than the one before.
    void photos(int n, int width = 54, int height = 96) {
        // With no photos the folder is left unmade, which lets the missing and empty cases differ
        // by makeFolder alone.
        if (n > 0) fs::create_directories(folder);
        // Starting an hour back keeps all the photos in the past, as even 650 of them span less
        // than eleven minutes. A thumbnail made during the test is therefore newer than its photo.
        const auto base = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (int i = 1; i <= n; ++i) {
            const fs::path f = folder / ("Screenshot" + std::to_string(i) + ".png");
            ASSERT_TRUE(eng::writePng(solid(width, height, uint8_t(i)), f));
            // Set by hand because files written in quick succession may share a time, which would
            // leave the newest-first order open.
            fs::last_write_time(f, base + std::chrono::seconds(i));
        }
    }
    PhotoAlbum& album() { return *g().object().get<PhotoAlbum>(); }
    void open() {
        run({{"cmd", "press"}, {"op", "openAlbum"}});
        t.seconds(1);
    }
    // Null means there is no such cell. A cell whose thumbnail is not in memory still returns its
    // image, and that image's picture() is null.
    const eng::PixelImage* thumbOf(int i) {
        auto* cell = t.engine.scenes().find("albumPhoto" + std::to_string(i));
        return cell ? cell->findPath("thumb")->get<eng::PixelImage>() : nullptr;
    }
    int thumbsShown() {
        int n = 0;
        for (int i = 0; i < album().cellCount(); ++i) n += thumbOf(i)->picture() != nullptr;
        return n;
    }
    bool marked(int i) {
        auto* cell = t.engine.scenes().find("albumPhoto" + std::to_string(i));
        return cell && cell->findPath("unreadable")->activeInHierarchy();
    }
    // With the error code, a thumbnail folder that does not exist counts as 0 instead of throwing.
    int thumbsKept() {
        std::error_code ec;
        int n = 0;
        for (fs::directory_iterator it(folder / pirouelle::kThumbnailFolder, ec), end; !ec && it != end; ++it) ++n;
        return n;
    }
};

TEST(PhotoAlbum, SaysWhatTheFolderHolds) {
    struct Case {
        const char* name;
        int photos;
        bool makeFolder;
        const char* status;
        int cells;
    };
    // The last case goes over the limit: of 650 photos only the newest 600 get cells, and the
    // status gives both numbers.
    const Case cases[] = {
        {"missing", 0, false, "There is no album folder yet.", 0},
        {"empty", 0, true, "No photos yet. Tap the camera!", 0},
        {"one", 1, true, "Photos: 1", 1},
        {"many", 650, true, "The newest 600 of 650 photos are shown.", 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlbumGame game(c.name);
        if (c.makeFolder) fs::create_directories(game.folder);
        game.photos(c.photos);
        game.load();
        game.open();
        EXPECT_EQ(game.text("albumStatus"), c.status);
        EXPECT_EQ(game.album().cellCount(), c.cells);
    }
}

TEST(PhotoAlbum, NewestFirstAndOnlyTheThumbnailsInViewAreMade) {
    AlbumGame game("in-view");
    game.photos(300);
    game.load();
    game.open();
    ASSERT_EQ(game.album().cellCount(), 300);
    EXPECT_EQ(game.album().listing().photos.front(), "Screenshot300.png");
    EXPECT_EQ(game.album().listing().photos.back(), "Screenshot1.png");
    // The first cell is the newest photo: its red channel is its number (300 wraps to 44).
    ASSERT_NE(game.thumbOf(0)->picture(), nullptr);
    EXPECT_EQ(game.thumbOf(0)->picture()->rgba[0], uint8_t(300));
    const int atTop = game.thumbsShown();
    EXPECT_GT(atTop, 0);
    EXPECT_LE(atTop, 5 * PhotoAlbum::kColumns);
    // As many files as thumbnails in view: nothing was made ahead for rows further down.
    EXPECT_EQ(game.thumbsKept(), atTop);
    // Scrolled to the end, the last rows are made and the first give their memory back.
    game.album().albumScroll->setVerticalNormalizedPosition(0);
    game.t.seconds(1);
    EXPECT_NE(game.thumbOf(299)->picture(), nullptr);
    EXPECT_EQ(game.thumbOf(0)->picture(), nullptr);
    EXPECT_LE(game.thumbsShown(), 5 * PhotoAlbum::kColumns);
    // The files from the top remain after their pictures are released, so this count may exceed
    // the number shown. The limit still proves that the rows jumped over were not made on the way.
    EXPECT_LT(game.thumbsKept(), 12 * PhotoAlbum::kColumns);
}

TEST(PhotoAlbum, ThumbnailsAreMadeOnceAndRemadeForANewerPhoto) {
    AlbumGame game("kept");
    game.photos(2);
    game.load();
    game.open();
    const fs::path kept = pirouelle::thumbnailPath(game.folder, "Screenshot1.png");
    ASSERT_TRUE(fs::exists(kept));
    // A kept thumbnail newer than its photo is what the next visit shows: it is not made again.
    ASSERT_TRUE(eng::writePng(solid(10, 20, 7), kept));
    // The photo is 54 wide and the planted thumbnail 10, so a width of 10 can only come from the
    // kept file.
    EXPECT_EQ(pirouelle::thumbnail(game.folder, "Screenshot1.png")->width, 10);
    // A photo newer than its thumbnail gets a new one.
    fs::last_write_time(game.folder / "Screenshot1.png", fs::file_time_type::clock::now() + std::chrono::hours(1));
    auto remade = pirouelle::thumbnail(game.folder, "Screenshot1.png");
    ASSERT_TRUE(remade);
    EXPECT_EQ(remade->width, 54);
    // The new thumbnail must replace the file as well, or the planted one would still be lying
    // there for the next visit.
    EXPECT_EQ(eng::readPng(kept)->width, 54);
}

TEST(PhotoAlbum, FilesItCannotReadAreMarkedAndCounted) {
    AlbumGame game("damaged");
    game.photos(2);
    writeFile(game.folder / "Screenshot3.png", "not a picture at all");
    writeFile(game.folder / "notes.txt", "a file the player put here");
    // A header that claims a picture far too large to hold is refused before decoding.
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\x00\x01\x86\xa0\x00\x01\x86\xa0", 24);
    writeFile(game.folder / "Screenshot4.png", huge);
    game.load();
    game.open();
    // Four cells are two good photos and two damaged ones. The text file gets no cell but is
    // counted among the three files that cannot be shown.
    EXPECT_EQ(game.album().cellCount(), 4);
    EXPECT_EQ(game.text("albumStatus"), "Photos: 4\nFiles that cannot be shown: 3");
    EXPECT_EQ(game.thumbsShown(), 2);
    int marked = 0;
    for (const char* name : {"Screenshot3.png", "Screenshot4.png"}) {
        const auto& photos = game.album().listing().photos;
        // Found by name, because both damaged files were written just now and their order in the
        // list depends on times the test does not set.
        const int i = int(std::find(photos.begin(), photos.end(), name) - photos.begin());
        marked += game.marked(i);
    }
    EXPECT_EQ(marked, 2);
    // Its full view says so instead of showing nothing.
    const auto& photos = game.album().listing().photos;
    game.album().openPhoto(int(std::find(photos.begin(), photos.end(), "Screenshot3.png") - photos.begin()));
    game.t.seconds(1);
    EXPECT_EQ(game.text("photoNote"), "This photo cannot be shown.");
}

TEST(PhotoAlbum, APhotoIsShownFullScreenAndDeletedOnlyWhenThePlayerSaysYes) {
    AlbumGame game("delete");
    // Twice the default size, so that the width read in the full view tells the photo from a
    // thumbnail.
    game.photos(3, 108, 192);
    game.load();
    game.open();
    // Cell 0 is the newest photo, Screenshot3.png, the file that the checks below follow.
    game.run({{"cmd", "tap"}, {"name", "albumPhoto0"}});
    game.t.seconds(1);
    ASSERT_TRUE(game.shown("panelPhoto"));
    ASSERT_NE(game.album().photoShown->picture(), nullptr);
    EXPECT_EQ(game.album().photoShown->picture()->width, 108) << "the photo itself, not its thumbnail";
    game.run({{"cmd", "press"}, {"op", "askDelete"}});
    EXPECT_TRUE(game.shown("panelDelete"));
    // The refusal comes first and must leave the file in place; only then is the same question
    // answered with yes.
    game.run({{"cmd", "press"}, {"op", "noDelete"}});
    EXPECT_FALSE(game.shown("panelDelete"));
    EXPECT_TRUE(fs::exists(game.folder / "Screenshot3.png"));
    game.run({{"cmd", "press"}, {"op", "askDelete"}});
    game.run({{"cmd", "press"}, {"op", "yesDelete"}});
    game.t.seconds(1);
    EXPECT_FALSE(game.shown("panelPhoto"));
    EXPECT_FALSE(fs::exists(game.folder / "Screenshot3.png"));
    EXPECT_FALSE(fs::exists(pirouelle::thumbnailPath(game.folder, "Screenshot3.png")));
    // The open album has to list the folder again after the deletion: the count falls to 2 and
    // Screenshot2.png moves to the front.
    EXPECT_EQ(game.text("albumStatus"), "Photos: 2");
    EXPECT_EQ(game.album().listing().photos.front(), "Screenshot2.png");
    game.run({{"cmd", "press"}, {"op", "closeAlbum"}});
    game.t.seconds(1);
    EXPECT_FALSE(game.shown("panelAlbum"));
}

TEST(PhotoAlbum, ThePhotoTakenShowsNoAlbumButtonAndIsInTheAlbum) {
    AlbumGame game("capture");
    game.load();
    // Called directly, with no frame run, to catch the moment when the button is hidden for the
    // picture.
    game.g().CaptScreen();
    EXPECT_FALSE(game.shown("albumBtn"));
    game.t.frames(1);
    EXPECT_TRUE(game.shown("albumBtn"));
    game.open();
    // No photos were prepared here, so the one counted is the capture itself.
    EXPECT_EQ(game.text("albumStatus"), "Photos: 1");
    ASSERT_NE(game.thumbOf(0)->picture(), nullptr);
    EXPECT_EQ(game.thumbOf(0)->picture()->width, pirouelle::kThumbnailWidth);
    EXPECT_EQ(game.thumbOf(0)->picture()->height, pirouelle::kThumbnailHeight);
}

}  // namespace
