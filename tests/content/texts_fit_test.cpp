// Every text the player can see fits its widget in every language: laid out at the size it is drawn at
// it stays inside its rectangle, a best-fit text needed no size below its smallest, no word is broken
// across lines, and the font the text is drawn with has every letter.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/lang/language_codes.h"
#include "core/progress/progress_tables.h"
#include "core/state/saved_look.h"
#include "core/view.h"
#include "frame/run_frame.h"
#include "hub/class_window_product.h"
#include "hub/main_scene.h"
#include "photo/album/photo_album.h"
#include "platform/ads/ad_network.h"
#include "platform/core/scene.h"
#include "platform/device/device.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/text/text_system.h"
#include "platform/time/clock.h"
#include "platform/ui/text.h"
#include "tests/support/game_fixture.h"
#include "tests/support/hub_fixture.h"

namespace {

using testing_support::Game;

// Plays through the game's panels and scenes once per language and measures the texts on show.
// Tour writes the language to the store, starts the game, presses operations, waits for animations
// and calls look with a name for the moment. look passes that to TextAudit, which checks size,
// whole words and glyphs once for each distinct pair of place and text. The steps share one
// running game and its store, so their order matters: the tutorial belongs to the first start, and
// panels are closed before the next ones open.
constexpr float kSlack = 2;          // design pixels of rounding a measurement may take
constexpr float kOutputScale = 1;    // the headless screen is drawn at design size

// Climbs from the object to the root and puts each parent's name in front, giving for example
// "canvas/panel/label".
std::string pathOf(const eng::GameObject& o) {
    std::string path = o.name();
    for (const eng::GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Decodes UTF-8 and expects valid input. The lead byte tells how many bytes follow, and 0x3F >>
// extra keeps its payload bits: for C3 A9, extra is 1, C3 & 1F is 3, and 3 << 6 | 29 gives U+00E9.
// A sequence cut off by the end of the string is not read past it.
std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : 3;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + size_t(k) < s.size(); ++k) cp = (cp << 6) | (s[i + size_t(k)] & 0x3F);
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

// The inverse of codePoints for one character, needed because fontFor takes a string: U+00E9
// becomes C3 A9 again.
std::string utf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) s += char(cp);
    else if (cp < 0x800) s += {char(0xC0 | (cp >> 6)), char(0x80 | (cp & 0x3F))};
    else if (cp < 0x10000) s += {char(0xE0 | (cp >> 12)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F))};
    else s += {char(0xF0 | (cp >> 18)), char(0x80 | ((cp >> 12) & 0x3F)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F))};
    return s;
}

// Covers Latin letters with their accented forms, and the Greek and Cyrillic blocks. Digits,
// spaces and ASCII punctuation give false, so they are looked up in the font of the surrounding
// text.
bool isLetterOfAnotherScript(char32_t cp) {
    return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0xC0 && cp <= 0x24F) ||
           (cp >= 0x370 && cp <= 0x52F);
}

std::vector<std::string> wordsOf(const std::string& s) {
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word, so no extra push is needed after the loop; runs of
    // separators yield no empty words.
    for (char c : s + " ") {
        if (c == ' ' || c == '\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// Walks the shown texts of a moment of the game and records what does not fit.
class TextAudit {
public:
    TextAudit(eng::Engine& e, std::string language) : engine_(e), language_(std::move(language)) {}

    void walk(const std::string& moment) {
        for (eng::GameObject* o : engine_.scenes().allObjects(false)) {
            // An object can be switched on itself and still be hidden by a parent, and then the
            // player does not see its text.
            if (!o->activeInHierarchy()) continue;
            for (eng::Text* t : o->getAll<eng::Text>())
                if (t->enabled() && !t->text.empty()) check(moment, *t);
        }
        ++moments_;
    }
    int checked() const { return int(seen_.size()); }
    int moments() const { return moments_; }

private:
    void check(const std::string& moment, const eng::Text& t) {
        const std::string where = engine_.scenes().activeName() + " [" + language_ + "] " + pathOf(t.object());
        // The key is scene, language, path and text. A label whose wording changes is checked
        // again, while one that stays the same through several moments is checked, and reported,
        // only at the first.
        if (!seen_.insert(where + "\n" + t.text).second) return;
        const std::string said = where + " (" + moment + "): \"" + t.text + "\"";
        eng::TextSystem& system = engine_.renderer().text();
        const eng::Rect r = t.rect();
        const float size = t.drawnFontSize(system, kOutputScale);
        const eng::Vec2 need = t.preferredSize(system, kOutputScale);
        // With the slack, a rectangle 200 wide accepts a text up to 202 wide.
        EXPECT_LE(need.x, r.w + kSlack) << said << " is " << need.x << " wide in " << r.w << " at size " << size
                                        << (t.bestFit ? " (its smallest)" : "");
        EXPECT_LE(need.y, r.h + kSlack) << said << " is " << need.y << " tall in " << r.h << " at size " << size
                                        << (t.bestFit ? " (its smallest)" : "");
        const int px = int(std::lround(size * kOutputScale));
        // Setting TEXTS_FIT_REPORT prints one tab-separated line per checked text, whether it fits
        // or not. The percentage is the drawn size against the requested one, so 24 of 30 gives
        // 80%.
        if (getenv("TEXTS_FIT_REPORT")) {
            eng::TextStyle line;
            line.pixelSize = int(std::lround(size));
            line.bold = t.bold;
            int natural = system.measure(t.text, line).x;
            printf("REPORT\t%s\t%s\t%.0f%%\t%.0f/%.0f\t%.0fx%.0f in %.0fx%.0f\t%d\t%s\n", language_.c_str(), where.c_str(),
                   100 * size / t.fontSize, size, t.fontSize, need.x, need.y, r.w, r.h, natural, t.text.c_str());
        }
        if (t.wrap) expectWholeWords(said, t, system, px, r.w);
        expectGlyphs(said, t, system, px);
    }

    // Wrapping breaks a word wider than the rectangle in the middle: it fits, but does not read.
    void expectWholeWords(const std::string& said, const eng::Text& t, eng::TextSystem& system, int px, float width) {
        eng::TextStyle one;
        one.pixelSize = px;
        one.bold = t.bold;
        for (const std::string& w : wordsOf(t.text)) {
            // measure answers in output pixels; dividing by the scale brings the width back to the
            // design units of the rectangle.
            float need = float(system.measure(w, one).x) / kOutputScale;
            EXPECT_LE(need, width + kSlack) << said << ": the word \"" << w << "\" is " << need << " wide in " << width;
        }
    }

    // The letters a Devanagari text borrows from other scripts are drawn with their own script's font.
    void expectGlyphs(const std::string& said, const eng::Text& t, eng::TextSystem& system, int px) {
        TTF_Font* font = system.fontFor(t.text, t.bold, px);
        // A fatal assertion leaves only this method, so the tour goes on with the next text.
        ASSERT_NE(font, nullptr) << said << ": no font for " << eng::fontFileFor(eng::scriptOf(t.text), t.bold);
        const bool devanagari = eng::scriptOf(t.text) == eng::Script::Devanagari;
        for (char32_t cp : codePoints(t.text)) {
            // A line break and the zero-width non-joiner and joiner guide layout and shaping
            // without a picture of their own, so a font that lacks them is no loss.
            if (cp == '\n' || cp == 0x200C || cp == 0x200D) continue;
            // In a Devanagari text that contains "OK", the O is looked up in the font chosen for
            // "O" alone, while a digit or a comma is looked up in the text's own font.
            TTF_Font* drawing = devanagari && isLetterOfAnotherScript(cp) ? system.fontFor(utf8(cp), t.bold, px) : font;
            EXPECT_TRUE(drawing && TTF_GlyphIsProvided32(drawing, Uint32(cp)))
                << said << ": U+" << std::hex << uint32_t(cp) << std::dec << " is missing from "
                << eng::fontFileFor(eng::scriptOf(devanagari && isLetterOfAnotherScript(cp) ? utf8(cp) : t.text), t.bold);
        }
        // Each check asks for its own font; put the text's script back for drawing.
        system.fontFor(t.text, t.bold, px);
    }

    eng::Engine& engine_;
    std::string language_;
    std::set<std::string> seen_;
    int moments_ = 0;
};

// The whole game in one language, walked through every panel that shows a text.
struct Tour : Game {
    // Holds a reference to the engine in the Game base, which is constructed before this member
    // and destroyed after it.
    TextAudit audit;
    std::string code;

    explicit Tour(const std::string& language)
        : Game("texts-" + language, "en"), audit(t.engine, language), code(language) {
        // The language is kept both as a code and as its index in kLanguageCodes, so the third
        // code is stored with 2. Both are written before play() so that the game starts with them.
        store().setString("Lang", language);
        for (size_t i = 0; i < pirouelle::kLanguageCodes.size(); ++i)
            if (pirouelle::kLanguageCodes[i] == language) store().setInt("NumListLang", int(i));
        play();
        t.seconds(1);
    }
    pirouelle::ScriptMainScene& hub() {
        return testing_support::hub(t.engine);
    }
    void press(const std::string& op, double settle = 1) {
        run({{"cmd", "press"}, {"op", op}});
        t.seconds(settle);  // pop-in animations end
    }
    void look(const std::string& moment) {
        audit.walk(moment);
        // rfind(x, 0) == 0 tests for a prefix. The wardrobe and product moments repeat for every
        // garment type, so they are audited but not photographed, apart from the advert window.
        const bool many = moment.rfind("wardrobe", 0) == 0 || (moment.rfind("product", 0) == 0 && moment != "product window for an advert");
        if (const char* shots = getenv("TEXTS_SHOTS"); shots && !many) {
            std::string f = std::string(shots) + "/" + code + "-" + moment + ".png";
            // Makes the moment usable in a file name: "present, every card turned" ends up as
            // "present__every_card_turned".
            for (char& c : f) if (c == ' ' || c == ',') c = '_';
            run({{"cmd", "screenshot"}, {"file", f}});
        }
    }
    // A name that is not found counts as not shown, so callers need no null check.
    bool shown(const char* name) {
        auto* o = t.engine.scenes().find(name);
        return o && o->activeInHierarchy();
    }

    // Has to run before anything else closes the greeting. If the greeting is absent, the
    // assertion ends this step and the caller carries on with the next.
    void tutorial() {
        ASSERT_TRUE(shown("panelStartGame")) << "a first start greets with the tutorial";
        look("tutorial greeting");
        press("pressLearn");
        look("tutorial step 1");
        press("playCircle1", 2);
        look("tutorial step 2");
        press("playCircle2", 2);
        look("tutorial step 3");
        press("closePanelStartGame");
    }

    void shop() {
        press("openShop");
        look("shop");
        press("closeShop");
    }

    void settings() {
        press("openSetting");
        look("settings");
        press("pressSbros");
        look("reset question");
        // The question is opened only to be measured and is turned down before the settings close.
        press("noSbros");
        press("closeSetting");
    }

    // Empty slots, a saved look, one with a garment no longer owned, and the question before replacing one.
    void looks() {
        press("openLooks");
        look("looks");
        // Fills slot 0 first, because the next line dereferences what is read from that slot
        // without a check.
        press("saveLook:0");
        pirouelle::saved_look::Look unowned = *pirouelle::saved_look::read(store(), 0);
        unowned.paths[5] = "blusa/9";  // "PathUp"
        // Slot 1 is written straight to the store, behind the open panel's back, so the panel is
        // closed and opened again before it is measured.
        pirouelle::saved_look::write(store(), 1, unowned);
        press("closeLooks");
        press("openLooks");
        look("looks saved");
        // Slot 0 is already filled by now, so this second save brings up the question instead of
        // simply saving.
        press("saveLook:0");
        look("replace look question");
        press("noReplaceLook");
        press("closeLooks");
    }

    void present() {
        press("openPresent", 2);
        look("present");
        press("PressCardPresent:1", 3);
        look("present picked");
        // The wait is part of the check: the turned cards are measured 2.9 seconds after the
        // press, and two more seconds pass before the next step.
        press("pressGetRewardPresent", 2.9);
        look("present, every card turned");
        t.seconds(2);
    }

    // The menu with one game resting and its advert offer, then the checklists of a swimsuit game and of a
    // dressed one.
    void gameMenu() {
        store().setString("Lift", "close");
        // A closing time of now makes the rest period start at this moment, so the menu shows the
        // game as resting. These values are set before openGame.
        store().setString("DataLift", t.engine.clock().nowText());
        store().setString("shower", "dirty");
        press("openGame");
        look("game menu");
        press("loadPara");
        look("checklist for a swimsuit");
        press("ReadyOk");
        press("loadRings");
        look("checklist for clothes");
        press("ReadyOk");
        // Puts the shower back to clear so that the dirty state does not carry over into later
        // steps.
        store().setString("shower", "clear");
        press("closeGame");
    }

    // Every type's name, and the product window of a garment at each of its prices.
    void wardrobe() {
        auto& h = hub();
        for (const std::string& type : pirouelle::nameTypeCloth()) {
            h.wardrobe.ChooseTypeCloth(type);
            t.frames(2);
            look("wardrobe " + type);
            // For hair only the type's name is measured; no product window is opened.
            if (type == "hair") continue;
            bool price = false, locked = false;
            for (size_t i = 0; i < h.wardrobe.classWP.size() && !(price && locked); ++i) {
                const auto& g = h.wardrobe.infoCloth.info[i];
                bool isLocked = h.progress.level < g.level;
                // Picks one garment within the player's level and one above it, skipping those
                // with stateCost set. At level 2, a garment of level 1 is taken as the priced one,
                // another of level 2 is passed over as a repeat, and one of level 5 is taken as
                // the locked one. The search ends once both are found.
                if (g.stateCost || (isLocked ? locked : price)) continue;
                (isLocked ? locked : price) = true;
                h.wardrobe.classWP[i]->press();
                t.seconds(0.6);
                look("product window " + type + (isLocked ? " locked" : ""));
                if (isLocked) {
                    // The advert offer is drawn at random; its wording goes in the same place.
                    pirouelle::view::setText(h.wardrobe.textCost, h.lng.wordBuyFree);
                    look("product window for an advert");
                }
                // Leaves the product window before the next garment is pressed.
                h.wardrobe.backFromKassa();
                t.seconds(0.5);
            }
        }
        h.wardrobe.ChooseTypeCloth("girl");
        t.frames(2);
    }

    void levelUpAndFinal() {
        auto& p = hub().progress;
        p.checkExp(pirouelle::ProgressTables::target(p.level), "coin");  // a purchase that reaches the next level
        // Waits for the panel frame by frame, up to 600 frames, instead of for a fixed time. The
        // pointer is tested first because it may still be null.
        for (int i = 0; i < 600 && !(p.txtNewLevel && p.txtNewLevel->activeInHierarchy()); ++i) t.frames(1);
        t.seconds(0.8);
        look("level up");
        t.seconds(8);
        // Shown directly, without playing up to it, and hidden again so that it does not cover
        // later moments.
        pirouelle::view::show(p.panelFinalGame);
        t.seconds(1);
        look("final panel");
        pirouelle::view::hide(p.panelFinalGame);
    }

    void rewardWindow() {
        pirouelle::view::show(hub().shop.BuyWindowPresent);
        t.seconds(0.5);
        look("reward window");
        pirouelle::view::hide(hub().shop.BuyWindowPresent);
    }

    // A play scene's start, pause, lose (offer, then the restart plate), winner and after-run panels.
    void playScene(const std::string& scene) {
        run({{"cmd", "load"}, {"scene", scene}});
        t.seconds(1);
        // Stops here if the load went elsewhere, since the texts would be checked under the wrong
        // scene and the lookup below relies on this one.
        ASSERT_EQ(t.engine.scenes().activeName(), scene);
        look("start");
        auto* frame = t.engine.scenes().findWithTag("MainCamera")->get<pirouelle::RunFrame>();
        // A scene without a RunFrame has no run to pause, lose or win, so only its start is
        // measured.
        if (!frame) return;
        frame->begin();
        t.seconds(0.5);
        frame->pause();
        t.seconds(0.6);
        look("pause");
        frame->cont();
        t.seconds(0.5);
        frame->endLostRun();
        // Waits just past the frame's own advert delay, so an interstitial that is due has
        // appeared and can be closed before the lose panel is measured.
        t.seconds(frame->frameData().interstitialDelay + 0.1);
        if (t.engine.ads().showing()) {
            t.engine.ads().closeCurrent();
            t.frames(2);
        }
        t.seconds(0.6);
        look("lose panel");
        // Long enough for the offer on the lose panel to give way to the restart plate.
        t.seconds(12);
        look("restart plate");
        // Only a game won by collecting is stored with figures. The win is stored before the
        // winner panel is opened.
        if (frame->frameData().winner == pirouelle::WinnerKind::Collected) frame->storeRunWon(12, 3);
        else frame->storeRunWon();
        frame->openPanelWinner();
        t.seconds(0.8);
        look("winner panel");
        frame->afterRunPanels();
        t.seconds(0.8);
        look("after the run");
    }
};

class TextsFit : public testing::TestWithParam<std::string_view> {};

TEST_P(TextsFit, EveryShownTextFitsItsWidget) {
    Tour g{std::string(GetParam())};
    g.tutorial();
    g.shop();
    g.settings();
    g.looks();
    g.present();
    g.gameMenu();
    g.wardrobe();
    g.rewardWindow();
    // Comes after the wardrobe, which needs garments above the player's level; raising the level
    // earlier would leave fewer of them locked.
    g.levelUpAndFinal();
    for (const std::string& scene : g.t.engine.scenes().sceneNames()) {
        if (scene == "StartScene" || scene == "Main") continue;
        g.playScene(scene);
        // Returns to the hub after each play scene, so the next one is entered from there.
        g.run({{"cmd", "load"}, {"scene", "Main"}});
        g.t.seconds(1);
    }
    // Guards against an empty pass: if panels failed to open, few texts would be measured and no
    // other expectation need fail.
    EXPECT_GT(g.audit.checked(), 150) << "the tour saw the panels' texts";
}

// The photo scene's album: its grid with every status line it can show (the longest pairs), a photo
// that cannot be shown, and the question before a delete.
TEST_P(TextsFit, TheAlbumsTextsFitTheirWidgets) {
    Tour g{std::string(GetParam())};
    // This test skips the tutorial, so it has to dismiss the first-start greeting itself.
    g.press("closePanelStartGame");
    const auto folder = g.t.engine.device().galleryDir() / "Pirouelle ";
    std::filesystem::create_directories(folder);
    // Plain text under a .png name gives the album a photo that cannot be decoded. The temporary
    // stream is closed at the end of the statement, so the file is complete before the scene
    // loads.
    std::ofstream(folder / "Screenshot1.png") << "damaged";
    g.run({{"cmd", "load"}, {"scene", "Screenshot"}});
    g.t.seconds(1);
    g.press("openAlbum");
    auto& album = *g.t.engine.scenes().findWithTag("MainCamera")->get<pirouelle::PhotoAlbum>();
    pirouelle::LangAlbum lng;
    if (auto text = g.t.engine.resources().readText(pirouelle::langResourcePath<pirouelle::LangAlbum>(g.code)))
        lng = pirouelle::parseLangRecord<pirouelle::LangAlbum>(*text);
    // Fills the first {0} and the first {1} with four digits, so "{0} / {1}" becomes "9999 / 9999"
    // and is measured with wide numbers. The 3 is the length of a marker.
    auto number = [](std::string s) {
        for (const char* mark : {"{0}", "{1}"})
            if (auto at = s.find(mark); at != std::string::npos) s.replace(at, 3, "9999");
        return s;
    };
    ASSERT_TRUE(pirouelle::view::shown(album.albumStatus));
    // If the language file could not be read, lng is left as default constructed; this stops the
    // test from measuring empty lines.
    ASSERT_FALSE(lng.wordNotShown.empty());
    const std::string second = number(lng.wordNotShown) + "\n" + lng.wordCannotDelete;
    for (const std::string& first : {lng.wordLoading, lng.wordEmpty, lng.wordNoFolder, lng.wordCannotOpen,
                                     number(lng.wordPhotos), number(lng.wordNewest)}) {
        pirouelle::view::setText(album.albumStatus, first + "\n" + second);
        // The moment's name repeats, but the text differs with each first line, so the audit does
        // not skip it as already seen.
        g.look("album status");
    }
    g.run({{"cmd", "press"}, {"op", "openPhoto:0"}});
    g.t.seconds(1);
    g.look("a photo that cannot be shown");
    g.press("askDelete");
    g.look("delete question");
}

// Each code becomes part of a test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, testing::ValuesIn(pirouelle::kLanguageCodes),
                         [](const testing::TestParamInfo<std::string_view>& p) { return std::string(p.param); });

}  // namespace
