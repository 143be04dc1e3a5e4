// The settings window: music, sound and the ring game's shapes with their crosses, the language list, reset (with its question)
// and exit. Every text is named after the language key it shows.
#include "core/layout/ui_build.h"
#include "core/view.h"
#include "hub/layout/hub_layout.h"
#include "hub/settings.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"

namespace pirouelle {

using eng::UiRect;

// The key serves as the object's name, and the text itself starts empty. It stands outside the
// unnamed namespace, unlike the helpers below, so other layout code can call it.
eng::GameObject& buttonLabel(eng::GameObject& parent, const char* key, float size, const eng::UiLayout& at) {
    constexpr eng::Color kPlum{0.353f, 0.227f, 0.29f, 1};
    auto& o = ui::text(parent, key, "", size, at, ui::kWhite);
    auto* t = o.get<eng::Text>();
    t->outlineWidth = 4;
    t->outlineColor = kPlum;
    t->wrap = false;
    return o;
}

namespace {

// Dropdown order: the stored "NumListLang" is the index.
const std::vector<std::string> kLanguageLabels{"English", "Le français", "Русский", "Espanol",
                                               "Português", "Indonesia", "हिन्दी"};

// A round switch button (music, sound, shapes) with the cross laid over it while it is off.
struct SoundToggle {
    const char* name;
    const char* icon;
    const char* op;
    // The member function that a press runs on the Settings object, after the click sound.
    void (Settings::*toggle)();
    const char* cross;
    const char* word;
};

// Returns the cross and not the button, because the cross is what the caller keeps in Settings to
// show or hide later.
eng::GameObject* soundButton(eng::GameObject& w, Settings& settings, float x, const SoundToggle& s) {
    // Copied out of s for the handler: the callers pass a temporary, which no longer exists when
    // the button is pressed.
    auto toggle = s.toggle;
    auto& h = settings;
    auto& b = ui::button(w, s.name, s.icon, UiRect::centered(x, 300, 200, 200), s.op, [&h, toggle] {
        h.hub.PlayPressBtnSound();
        (h.*toggle)();
    });
    // A child of the button stretched over its whole face, so it follows the button's size. It
    // starts hidden, which is the look of a switch that is on.
    auto& cross = ui::image(b, s.cross, "ui/icon/cross_off", UiRect::stretch());
    cross.setActive(false);
    ui::text(w, s.word, "", 50, UiRect::centered(x, 450, 300, 80));
    return &cross;
}

void languageDropdown(eng::GameObject& w, Settings& settings) {
    ui::text(w, "wordLanguage", "", 50, UiRect::centered(480, 575, 700, 80));
    auto& d = ui::image(w, "drop", "ui/dropdown/field", UiRect::centered(480, 680, 560, 110), true);
    auto& labelDrop = ui::text(d, "labelDrop", "", 48, UiRect::topLeft(30, 12, 420, 80));
    auto* caption = labelDrop.get<eng::Text>();
    caption->alignX = eng::HAlign::Left;
    caption->wrap = false;
    caption->bold = false;
    auto& drop = d.add<eng::Dropdown>();
    drop.options = kLanguageLabels;
    drop.label = caption;
    drop.itemHeight = 84;
    // Equal to the number of entries in kLanguageLabels, so the whole list fits at once: 7 rows of
    // 84 make 588. Adding a language means looking at this value again.
    drop.maxVisibleItems = 7;
    drop.listSprite = "ui/dropdown/list";
    drop.selectedItemSprite = "ui/dropdown/item_selected";
    drop.itemTextColor = ui::kInk;
    // Comes after options and label, which it needs to show the current entry, and before the
    // handler is attached, so this first refresh cannot reach changeValueLang.
    drop.refreshShownValue();
    auto& h = settings;
    // The new index is dropped here. changeValueLang takes no argument and has to find the choice
    // for itself.
    drop.onValueChanged.push_back([&h](int) { h.changeValueLang(); });
    settings.drop = &d;
    settings.labelDrop = &labelDrop;
}

// Makes a button 560 by 200 with its label centred at 280, half the width, and at 86, a little
// above the middle. The click sound is left to the onClick that the caller passes.
eng::GameObject& wideButton(eng::GameObject& w, const char* name, const char* sprite, float y, const char* op,
                            const char* word, std::function<void()> onClick) {
    auto& b = ui::button(w, name, sprite, UiRect::centered(480, y, 560, 200), op, std::move(onClick));
    buttonLabel(b, word, 64, UiRect::centered(280, 86, 480, 120));
    return b;
}

// The question before all progress is wiped, over the whole settings panel.
void resetQuestion(eng::GameObject& panel, Settings& settings) {
    auto& h = settings;
    // The two answers carry no click sound of their own, because questionDialog plays it before
    // calling them.
    settings.panelSbros = &questionDialog(panel, {"panelSbros", "sbrosBackdrop", "sbrosWindow", "wordResetQuestions"},
                                          {"btnYesSbros", "ui/button/small_red", "yesSbros", [&h] { h.yesSbros(); }},
                                          {"btnNoSbros", "ui/button/small_green", "noSbros", [&h] { h.noSbros(); }},
                                          settings.hub);
}

}  // namespace

// Builds a yes or no question hidden and returns its outer group, which the caller must show. A
// press plays the sound and runs the answer's onClick, and nothing here closes the dialog, so that
// is up to the handlers.
eng::GameObject& questionDialog(eng::GameObject& panel, const QuestionNames& names, const QuestionButton& yes,
                                const QuestionButton& no, HubCommon& hub) {
    auto& p = ui::group(panel, names.panel, UiRect::stretch());
    ui::backdrop(p, names.backdrop);
    auto& d = ui::image(p, names.window, "ui/panel/dialog", UiRect::centered(540, 1000, 800, 560), true);
    ui::text(d, names.question, "", 54, UiRect::centered(400, 190, 660, 240));
    auto& h = hub;
    const std::pair<const QuestionButton*, const char*> answers[] = {{&yes, "wordYes"}, {&no, "wordNo"}};
    // The answers sit 180 to either side of 400, the middle of the 800 wide dialog: yes at 220,
    // then no at 580.
    float x = 220;
    for (auto [answer, word] : answers) {
        // The function is copied into the handler, because the QuestionButton may be a temporary,
        // as it is in resetQuestion, while the button lives on.
        auto onClick = answer->onClick;
        auto& b = ui::button(d, answer->name, answer->sprite, UiRect::centered(x, 420, 280, 110), answer->op,
                             [&h, onClick] { h.PlayPressBtnSound(); onClick(); });
        buttonLabel(b, word, 50, UiRect::centered(140, 47, 230, 64));
        // Only places the second answer. A third one would land on top of it.
        x = 580;
    }
    p.setActive(false);
    return p;
}

// Fills an existing window and stores in Settings the objects that change later: the three
// crosses, the dropdown with its caption, and the reset question.
void buildSettingsContent(eng::GameObject& settingWindow, Settings& settings) {
    auto& h = settings;
    settings.krestikMusic = soundButton(settingWindow, settings, 170,
                                        {"btnMusic", "ui/button/icon/music", "offMusic", &Settings::offMusic,
                                         "krestikMusic", "wordMusic"});
    settings.krestikSound = soundButton(settingWindow, settings, 480,
                                        {"btnSound", "ui/button/icon/sound", "offSound", &Settings::offSound,
                                         "krestikSound", "wordSound"});
    settings.krestikSymbols = soundButton(settingWindow, settings, 790,
                                          {"btnSymbols", "ui/button/icon/symbols", "offSymbols",
                                           &Settings::offSymbols, "krestikSymbols", "wordSymbols"});
    view::setPicture(&settingWindow, "ui/panel/window_lilac");
    languageDropdown(settingWindow, settings);
    wideButton(settingWindow, "btnSbros", "ui/button/wide_pink", 880, "pressSbros", "wordResetAchievements",
               [&h] { h.hub.PlayPressBtnSound(); h.pressSbros(); });
    wideButton(settingWindow, "btnExit", "ui/button/wide_blue", 1090, "exitGame", "wordExit",
               [&h] { h.hub.PlayPressBtnSound(); h.exitGame(); });
    // The question hangs on the window's parent so that it can cover the whole panel and not just
    // this window. The window must therefore already have a parent here.
    resetQuestion(*settingWindow.parent(), settings);
}

}  // namespace pirouelle
