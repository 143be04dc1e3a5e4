// The photo scene: pictures of the girl saved into the gallery album, numbered from 1 on every visit,
// never showing the buttons; her happy face; and the exit with its interstitial rule.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "photo/make_screenshot_by_mouse_click.h"
#include "photo/screenshot_script.h"
#include "platform/ads/ad_network.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "tests/support/play_game.h"

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Takes pictures in the photo scene and compares the saved files with the screen, the stored
// counter and the notices. A capture presses the camera button and waits until the flash is over;
// the saved file is then loaded into a surface that this type owns, and its pixels are compared
// one by one. NumScreenshot ties the tests together: entering the scene sets it to 1, a saved
// picture moves it to the number after its own, and a failed one leaves it alone. The remaining
// tests cover the right mouse button, the happy face and the way out.
struct Picture {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};
    explicit Picture(const fs::path& file) {
        // A file that cannot be loaded leaves the surface empty, so valid() has to be checked
        // before any pixel is read.
        if (SDL_Surface* raw = IMG_Load(file.string().c_str())) {
            // One fixed 32-bit layout lets at() read any loaded file the same way. The conversion
            // makes a new surface, so the raw one is freed separately.
            surface.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
            SDL_FreeSurface(raw);
        }
    }
    bool valid() const { return surface != nullptr; }
    SDL_Color at(int x, int y) const {
        // Rows are stepped in bytes by the pitch, as a row may be padded beyond its pixels; x then
        // counts whole 32-bit pixels. Both coordinates must lie inside the picture.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        // Alpha is in the top byte but comes last in SDL_Color: 0xFF102030 becomes red 0x10, green
        // 0x20, blue 0x30, alpha 0xFF.
        return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)};
    }
};

bool same(SDL_Color a, SDL_Color b) {
    // A channel may be off by up to 2, so 100 and 102 match while 100 and 103 do not. Alpha is not
    // compared.
    return std::abs(a.r - b.r) < 3 && std::abs(a.g - b.g) < 3 && std::abs(a.b - b.b) < 3;
}

struct PhotoGame : testing_support::PlayGame<pirouelle::ScreenshotScript> {
    explicit PhotoGame(const std::string& name, const char* ads = "none")
        : PlayGame({"Screenshot", "photo", "", {}}, name, ads),
          album(t.engine.device().galleryDir() / pirouelle::ScreenshotScript::kAlbum) {}
    fs::path album;
    // As the hub's camera button opens it: nothing stored on the way.
    void enter() { load(); }
    // The camera button, as a player presses it.
    void capture() {
        run({{"cmd", "press"}, {"op", "CaptScreen"}});
        EXPECT_TRUE(shown("foto"));
        EXPECT_TRUE(shown("exittt"));
        t.seconds(1);  // the flash is over
    }
    // Share of the pixels in a box around a button's centre that differ between two pictures.
    double differing(const Picture& a, const Picture& b, const std::string& button, int half = 40) {
        json c = object(button)["screen"];
        const int cx = int(c[0].get<float>()), cy = int(c[1].get<float>());
        int differ = 0, all = 0;
        // Both ends are included, so a half of 40 covers 81 by 81 pixels, 6561 in all. The box
        // must lie wholly inside both pictures.
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x, ++all) differ += !same(a.at(x, y), b.at(x, y));
        return double(differ) / all;
    }
};

TEST(PhotoScene, PicturesOfTheGirlGoIntoTheAlbumNumberedFromOneWithoutTheButtons) {
    PhotoGame game("two");
    // A leftover number other than 1, so that the 1 read after entering shows the reset.
    game.store().setInt("NumScreenshot", 7);
    game.enter();
    EXPECT_EQ(game.store().getInt("NumScreenshot"), 1);
    game.capture();
    // Both buttons are hidden from the press until the picture is handed over at the end of that frame.
    game.g().CaptScreen();
    EXPECT_FALSE(game.shown("foto"));
    EXPECT_FALSE(game.shown("exittt"));
    EXPECT_FALSE(fs::exists(game.album / "Screenshot2.png"));
    game.t.frames(1);
    EXPECT_TRUE(fs::exists(game.album / "Screenshot2.png"));
    EXPECT_TRUE(game.shown("foto"));
    EXPECT_TRUE(game.shown("exittt"));
    game.t.frames(5);
    EXPECT_GT(game.object("vspyshka")["color"][3].get<float>(), 0.5f) << "the flash comes after the picture";
    game.t.seconds(1);
    EXPECT_FALSE(game.shown("vspyshka"));
    // Two pictures take the counter from 1 to 3: it holds the next number to use, and so
    // Screenshot3.png must not exist yet.
    EXPECT_EQ(game.store().getInt("NumScreenshot"), 3);
    EXPECT_TRUE(fs::exists(game.album / "Screenshot1.png"));
    EXPECT_TRUE(fs::exists(game.album / "Screenshot2.png"));
    EXPECT_FALSE(fs::exists(game.album / "Screenshot3.png"));
    // The space at the end is part of the folder's name.
    EXPECT_EQ(game.album, game.t.engine.config().dataDir / "Gallery" / "Pirouelle ") << "beside the stored settings";

    // The saved picture is the screen without the buttons: the same as a screenshot wherever no button is.
    const fs::path screen = game.album.parent_path() / "screen.png";
    // Written beside the album folder and not into it, so it does not mix with the photos under
    // test.
    game.run({{"cmd", "screenshot"}, {"file", screen.string()}});
    Picture photo(game.album / "Screenshot2.png"), withButtons(screen);
    ASSERT_TRUE(photo.valid());
    ASSERT_TRUE(withButtons.valid());
    EXPECT_EQ(photo.surface->w, 1080);
    EXPECT_EQ(photo.surface->h, 1920);
    Picture first(game.album / "Screenshot1.png");
    ASSERT_TRUE(first.valid());
    for (const char* button : {"foto", "exittt"}) {
        // The screenshot has the button in this box and the photo only the scene behind it, so
        // more than 60 percent of the pixels must differ.
        EXPECT_GT(game.differing(photo, withButtons, button), 0.6) << button << " shows in the photo";
        EXPECT_EQ(game.differing(photo, first, button), 0.0) << "both pictures show the same scene";
    }
    // Her face, between the eyes and the mouth, and the backdrop beside her.
    for (auto [x, y] : {std::pair{540, 700}, {540, 1200}, {150, 1000}})
        EXPECT_TRUE(same(photo.at(x, y), withButtons.at(x, y))) << x << "," << y;
    // A point on her skin must be bright and more red than blue, which a black or white picture
    // would fail.
    const SDL_Color skin = photo.at(500, 680);
    EXPECT_GT(skin.r, 200);
    EXPECT_GT(skin.r, skin.b);
}

TEST(PhotoScene, AnotherVisitNeverReplacesAnEarlierPicture) {
    PhotoGame game("again");
    game.enter();
    game.capture();
    // The size stands in for the contents: the next visit dresses her in another top, so a picture
    // saved over this one would be expected to differ in size.
    const auto first = fs::file_size(game.album / "Screenshot1.png");
    game.run({{"cmd", "press"}, {"op", "exit"}});
    game.t.frames(2);
    ASSERT_EQ(game.t.engine.scenes().activeName(), "Main");
    game.store().setString("PathUp", "blusa/5");
    game.enter();
    EXPECT_EQ(game.store().getInt("NumScreenshot"), 1);
    game.capture();
    EXPECT_EQ(fs::file_size(game.album / "Screenshot1.png"), first) << "the first picture is kept";
    EXPECT_TRUE(fs::exists(game.album / "Screenshot2.png"));
    // The visit began again at 1, but that file was there, so the picture became number 2 and the
    // counter moved on to 3.
    EXPECT_EQ(game.store().getInt("NumScreenshot"), 3);
}

TEST(PhotoScene, APhotoTheAlbumCannotTakeIsToldInThePlayersLanguageAndNotCounted) {
    PhotoGame game("unwritable");
    game.store().setString("Lang", "es");
    // Only the parent folder is made. A plain file then takes the album's own path, so no folder
    // can be created there.
    fs::create_directories(game.album.parent_path());
    std::ofstream(game.album) << "a file where the album folder should be";
    game.enter();
    game.capture();
    EXPECT_EQ(game.store().getInt("NumScreenshot"), 1) << "a photo that was not saved is not counted";
    EXPECT_TRUE(game.shown("noticePanel"));
    EXPECT_EQ(game.object("txtNotice")["text"], "No se pudo guardar la foto.");
    EXPECT_TRUE(game.shown("foto")) << "the camera can be tried again";
}

TEST(PhotoScene, TheRightMouseButtonSavesADevelopersCaptureOutsideTheGallery) {
    using pirouelle::MakeScreenshotByMouseClick;
    // The number is padded to two digits, 1 giving 01 while 12 stays as it is. The spelling
    // "Sreenshot" is part of the file name, and the paths below must repeat it.
    EXPECT_EQ(MakeScreenshotByMouseClick::fileName(1, 1080, 1920, "Screenshot"),
              "Assets/Screenshots/Sreenshot01_1080x1920__SceneIDScreenshot.png");
    EXPECT_EQ(MakeScreenshotByMouseClick::fileName(12, 720, 1280, "Main"),
              "Assets/Screenshots/Sreenshot12_720x1280__SceneIDMain.png");

    PhotoGame game("capture-tool");
    game.enter();
    const fs::path dir = fs::current_path() / "Assets" / "Screenshots";
    const fs::path first = dir / "Sreenshot01_1080x1920__SceneIDScreenshot.png",
                   second = dir / "Sreenshot02_1080x1920__SceneIDScreenshot.png";
    // A file left by an earlier run would let the existence check pass without any capture.
    fs::remove(first);
    fs::remove(second);
    for (const fs::path& file : {first, second}) {
        game.t.engine.input().secondaryDown();
        game.t.frames(1);
        EXPECT_TRUE(fs::exists(file)) << file;
    }
    // No new press is sent during these frames, so a third file would mean that one press had been
    // counted again.
    game.t.frames(3);
    EXPECT_FALSE(fs::exists(dir / "Sreenshot03_1080x1920__SceneIDScreenshot.png")) << "one picture a press";
    EXPECT_FALSE(fs::exists(game.album)) << "the gallery is the camera button's";
    EXPECT_EQ(game.store().getInt("NumScreenshot"), 1);
    std::error_code ec;  // the folders go only when the test made them
    // The files go before their folders because remove() deletes a folder only when it is empty.
    // With the error code, a folder that still holds something simply stays.
    for (const fs::path& p : {first, second, dir, dir.parent_path()}) fs::remove(p, ec);
}

TEST(PhotoScene, TheGirlSmilesInThePhotoWhateverHerMood) {
    struct Row {
        const char *stored, *shown;
    };
    for (const Row& row : {Row{"eye/Sad/2", "eye/Happy/2"}, Row{"eye/Happy/4", "eye/Happy/4"}}) {
        // Character 4 is the first letter of the mood, so the two games get the names mood-S and
        // mood-H.
        PhotoGame game(std::string("mood-") + row.stored[4]);
        game.store().setString("PathEye", row.stored);
        game.store().setString("PathGirl", "girl/2");
        game.enter();
        // Only the mood in the path changes, and the number stays: eye/Sad/2 is shown as
        // eye/Happy/2.
        EXPECT_EQ(game.object("eye")["sprite"], row.shown);
        EXPECT_TRUE(game.object("closeEye")["sprite"].is_null());
        // The second row stores eye 4 and still expects lips 2, so the lips' number does not
        // follow the eyes; it matches the 2 in girl/2.
        EXPECT_EQ(game.object("lips")["sprite"], "lips/Happy/2");
    }
}

TEST(PhotoScene, LeavingShowsALoadedInterstitialFirstElseGoesHomeAtOnce) {
    for (const char* ads : {"fill", "none"}) {
        SCOPED_TRACE(ads);
        PhotoGame game(std::string("exit-") + ads, ads);
        game.enter();
        game.run({{"cmd", "press"}, {"op", "exit"}});
        game.t.frames(2);
        if (std::string(ads) == "fill") {
            EXPECT_TRUE(game.t.engine.ads().showing());
            // The scene must not change while the interstitial is up. Closing it is what lets the
            // exit go on to Main.
            EXPECT_EQ(game.t.engine.scenes().activeName(), "Screenshot");
            game.t.engine.ads().closeCurrent();
            game.t.frames(2);
        }
        EXPECT_EQ(game.t.engine.scenes().activeName(), "Main");
    }
}

}  // namespace
