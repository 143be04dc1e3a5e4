// The settings panel (music, sound, language, reset, exit), the hub's texts and the first-start tutorial.
#include "core/lang/lang_records.h"
#include "core/state/keys.h"
#include "core/view.h"
#include "hub/settings.h"
#include "hub/wardrobe.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/resources/resources.h"
#include "platform/store/store.h"
#include "platform/ui/dropdown.h"

namespace pirouelle {

namespace {
// Every text widget of that name in the scene, shown or not.
void setNamed(eng::Engine& e, const std::string& name, const std::string& text) {
    // The true makes the search include hidden objects, so panels that are closed now already have
    // the right words when they open.
    for (eng::GameObject* o : e.scenes().findAllByName(name, true)) view::setText(o, text);
}

// Flips an on/off key; the cross shows while it is off. Whether it is on now.
bool toggleSwitch(eng::Engine& e, const char* key, eng::GameObject* cross) {
    // Stored "on" becomes "off", the cross appears and the result is false; the next press
    // reverses all three. The old state is read before the key is overwritten.
    bool wasOn = isOn(e.store().getString(key));
    e.store().setString(key, wasOn ? "off" : "on");
    view::show(cross, wasOn);
    return !wasOn;
}

// A sound switch also sets its mixer level.
void toggleSound(eng::Engine& e, const char* key, const char* parameter, eng::GameObject* cross) {
    // The mixer follows the returned new state, so the key, the cross and the volume change
    // together.
    e.audio().setParameter(parameter, toggleSwitch(e, key, cross) ? kVolumeOn : kVolumeOff);
}

void playAnimation(eng::GameObject* o, const char* state) {
    if (auto* a = o ? o->get<eng::Animator>() : nullptr) a->play(state);
}
}  // namespace

// Runs again whenever the language changes, so it has to replace every word it once set. It reads
// the language from the store, which must therefore be written before the call.
void Settings::LangSystem() {
    // A reference to the hub's shared record: filling it here changes the words for the other
    // parts that read hub.lng.
    Lang& lng = hub.lng;
    auto text = hub.engine().resources().readText("Language/Main/" + storedLanguage(hub.engine().store()).code);
    // When the text can't be read, a default record replaces the old one, so no words of the
    // previous language stay behind.
    lng = text ? parseLangRecord<Lang>(*text) : Lang{};
    hub.progress.wordTxtNewLevel = lng.wordTxtNewLevel;

    for (eng::GameObject* o : hub.engine().scenes().findAllByName("closedTxt", true)) view::setText(o, lng.wordClosed);
    for (eng::GameObject* o : hub.engine().scenes().findAllByName("openTxt", true)) view::setText(o, lng.wordOpen);

    // Pairs a widget's object name with its word. The pointers lead into hub.lng, so the table
    // must be built after the record is filled. A new word whose widget carries the same name
    // needs just one more row.
    const std::pair<const char*, const std::string*> same[] = {
        {"wordBack", &lng.wordBack},         {"wordBuy", &lng.wordBuy},
        {"wordShop", &lng.wordShop},         {"wordGet", &lng.wordGet},
        {"wordExchange", &lng.wordExchange}, {"wordHurryToPickUp", &lng.wordHurryToPickUp},
        {"wordSettings", &lng.wordSettings}, {"wordMusic", &lng.wordMusic},
        {"wordSound", &lng.wordSound},       {"wordSymbols", &lng.wordSymbols},
        {"wordLanguage", &lng.wordLanguage},
        {"wordResetAchievements", &lng.wordResetAchievements},
        {"wordYes", &lng.wordYes},           {"wordNo", &lng.wordNo},
        {"wordResetQuestions", &lng.wordResetQuestions},
        {"wordExit", &lng.wordExit},         {"wordFinalPhrase", &lng.wordFinalPhrase},
        {"wordGame", &lng.wordGame},         {"wordTakeShower", &lng.wordTakeShower},
        {"wordPutShoes", &lng.wordPutShoes}, {"wordGirlNotReady", &lng.wordGirlNotReady},
        {"wordDailyGift", &lng.wordDailyGift}, {"wordPickUp", &lng.wordPickUp},
        {"wordLooks", &lng.wordLooks},       {"wordSaveLook", &lng.wordSaveLook},
        {"wordEmptyLook", &lng.wordEmptyLook}, {"wordReplaceLook", &lng.wordReplaceLook},
        {"wordLookIncomplete", &lng.wordLookIncomplete},
    };
    for (auto& [name, word] : same) setNamed(hub.engine(), name, *word);
    // These widgets can't sit in the table: one adds a colon to its word, two share a single word,
    // and the last has a name unlike its field.
    setNamed(hub.engine(), "wordGet2", lng.wordGet + ":");
    setNamed(hub.engine(), "wordWatch1", lng.wordWatch);
    setNamed(hub.engine(), "wordWatch2", lng.wordWatch);
    setNamed(hub.engine(), "wordOuterwearTxt", lng.wordOuterwear);
    // The wardrobe sets its own words, and comes after the record has been replaced so that it
    // doesn't pick up the old language.
    wardrobe.refreshWardrobeWords();
    // The tutorial's words are set only while its panel is shown, so the panel has to be visible
    // before this method runs.
    if (view::shown(panelStartGame)) {
        const std::pair<const char*, const std::string*> tutorial[] = {
            {"wordInstruction", &lng.wordInstruction}, {"wordLearnPhrase1", &lng.wordLearnPhrase1},
            {"wordLearnPhrase2", &lng.wordLearnPhrase2}, {"wordLearnPhrase3", &lng.wordLearnPhrase3},
            {"wordLearnPhrase4", &lng.wordLearnPhrase4}, {"wordLearnPhrase5", &lng.wordLearnPhrase5},
            {"wordLearnPhrase6", &lng.wordLearnPhrase6}, {"wordLearnPhrase7", &lng.wordLearnPhrase7},
        };
        for (auto& [name, word] : tutorial) setNamed(hub.engine(), name, *word);
    }
}

void Settings::restoreSwitches() {
    auto& store = hub.engine().store();
    // Only the cross is restored for the music; the mixer's "MusicVolume" isn't set here. Without
    // a stored key the cross stays as the scene has it.
    if (store.has("Music")) view::show(krestikMusic, !isOn(store.getString("Music")));
    // Off unless stored "on"; the key is written only by the switch.
    view::show(krestikSymbols, !isOn(store.getString("Symbols")));
    // The sound restores both the mixer and the cross. On a first start only the key is written,
    // and the mixer keeps the level it has.
    if (store.has("Sound")) {
        bool on = isOn(store.getString("Sound"));
        hub.engine().audio().setParameter("SoundVolume", on ? kVolumeOn : kVolumeOff);
        view::show(krestikSound, !on);
    } else {
        store.setString("Sound", "on");
    }
}

// The product window is closed first, so it isn't left open under the panel, and the colliders go
// off so that touches don't reach the hub behind it.
void Settings::openSetting() {
    wardrobe.closeProductWindow();
    hub.enabledCollider(false);
    // The dropdown is set to the stored language without a notification, so opening the panel
    // doesn't count as choosing a language.
    if (auto* d = drop ? drop->get<eng::Dropdown>() : nullptr)
        d->setValueWithoutNotify(storedLanguage(hub.engine().store()).index);
    view::show(panelSetting);
    OpenPanelSettingSound();
}

void Settings::closeSetting() { hub.closePanel(settingWindow); }
void Settings::OpenPanelSettingSound() { hub.playPanelSound(panelSetting, hub.appearSound); }
void Settings::closeSettingPanelSound() { hub.playPanelSound(panelSetting, hub.disSound); }

void Settings::offMusic() { toggleSound(hub.engine(), "Music", "MusicVolume", krestikMusic); }
void Settings::offSound() { toggleSound(hub.engine(), "Sound", "SoundVolume", krestikSound); }
void Settings::offSymbols() { toggleSwitch(hub.engine(), "Symbols", krestikSymbols); }

void Settings::changeValueLang() {
    // The choice is taken from the label's text, not from the dropdown's index. The code and the
    // index are stored together, before LangSystem reads them back: the code picks the text, the
    // index sets the dropdown.
    LanguageChoice lang = languageForLabel(view::text(labelDrop));
    hub.engine().store().setString("Lang", lang.code);
    hub.engine().store().setInt("NumListLang", lang.index);
    LangSystem();
}

void Settings::pressSbros() { view::show(panelSbros); }
void Settings::noSbros() { view::hide(panelSbros); }

// Wiping the store also removes "Present" and "DataPresent", so restorePresent will show the box
// as on a first start. The mixer isn't part of the store and needs its own reset.
void Settings::yesSbros() {
    hub.engine().store().deleteAll();
    // The hub writes "Sound" = "on" again without touching the mixer: a game starting over is heard.
    hub.engine().audio().setParameter("SoundVolume", kVolumeOn);
    hub.engine().scenes().load("StartScene");
}

void Settings::deleteall() { hub.engine().store().deleteAll(); }

void Settings::exitGame() { hub.engine().scenes().load("StartScene"); }

void Settings::pressLearn() { hub.engine().routines().start(hub.object(), learningIE()); }

// First link of the tutorial: this shows step 1, PlayCirclePress1 leads to step 2 and
// PlayCirclePress2 to step 3. The finger's "Tap" waits 0.2 seconds after its step is shown.
eng::Routine Settings::learningIE() {
    view::hide(btnLearning);
    view::hide(startHelloText);
    view::show(step1);
    co_await eng::seconds(0.2);
    playAnimation(fingerLearn1, "Tap");
}

// Called through the animation event "playCircle1". The circle shows at once, while step2Play
// keeps step 1 on screen for another 1.2 seconds so that the circle can be seen.
void Settings::PlayCirclePress1() {
    view::show(circle1);
    hub.engine().routines().start(hub.object(), step2Play());
}

eng::Routine Settings::step2Play() {
    co_await eng::seconds(1.2);
    view::hide(step1);
    view::show(step2);
    co_await eng::seconds(0.2);
    playAnimation(fingerLearn2, "Tap");
}

void Settings::PlayCirclePress2() {
    view::show(circle2);
    hub.engine().routines().start(hub.object(), step3Play());
}

// The last step has no finger to play; it stays until closePanelStartGame hides the whole panel.
eng::Routine Settings::step3Play() {
    co_await eng::seconds(1.3);
    view::hide(step2);
    view::show(step3);
}

void Settings::closePanelStartGame() { view::hide(panelStartGame); }

}  // namespace pirouelle
