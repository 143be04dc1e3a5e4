// The frame's lifecycle: scene start, the begin button, pause and continue, texts, restart and exit.
#include "frame/run_frame.h"

#include "core/lang/lang_key.h"
#include "core/state/keys.h"
#include "core/view.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/resources/resources.h"
#include "platform/store/store.h"
#include "platform/ui/button.h"

namespace pirouelle {

// The progression is dereferenced unchecked, so it must not be null. progress is declared before
// data_ and is therefore built first, which is why it reads the argument and not the member.
RunFrame::RunFrame(const GameFrameData& data) : progress(*data.progression), data_(data) {
    countLoseAds = data_.countLoseAdsStart;
    listCoin = data_.listCoin;
    crystallRewLevel = data_.crystallRewLevel;
}

void RunFrame::awake() {
    r = engine().makeRandom(data_.scene);
    soundRandom_ = engine().makeRandom(data_.scene + "/sound");
    progress.bind(object());
    progress.afterRunPanels = [this] { afterRunPanels(); };
    // A source that progress already has is kept. The game's hook comes after this, so it finds
    // the generators and progress ready.
    if (!progress.effectsAudio) progress.effectsAudio = effectsAudio;
    onSceneAwake();
}

void RunFrame::start() {
    // ad stays null when no service is found, and the scene then starts without requesting
    // adverts.
    ad = findAdvert(engine());
    if (ad) {
        ad->loadOb();
        ad->CreateAndLoadRewardedAdGame();
    }
    LangSystem();
    initFourParams();
    if (data_.showsOutfit) cloth();
    view::show(panelMain);
    view::show(panelStart);
    view::show(beginBtn);
    for (eng::GameObject* o : {timePanel, panelPause, panelLose, panelWinnerCount}) view::hide(o);
    state_ = State::Start;
    // Runs last, so the game's own steps see the texts loaded and the panels already in their
    // opening state, and may change either.
    onSceneStart();
}

// The back key goes through the button's click, so it does nothing while the button is missing or
// inactive.
void RunFrame::update(float dt) {
    pollGameAdvert();
    // The back key pauses a running game, as its pause button does.
    if (state_ == State::Running && engine().input().keyPressed(eng::Key::Back))
        if (auto* b = pauseBtn ? pauseBtn->get<eng::Button>() : nullptr; b && pauseBtn->activeInHierarchy()) b->click();
    // Called in other states than Running too, so a game that must act only during play has to
    // check state().
    onFrame(dt);
}

// Keeps at most one routine per handle: a second start stops the first instead of letting both
// run.
void RunFrame::startRoutine(eng::RoutineHandle& handle, eng::Routine routine) {
    auto& routines = engine().routines();
    if (handle) routines.stop(handle);
    handle = routines.start(object(), std::move(routine));
}

void RunFrame::begin() {
    if (runFinished_) {
        // A finished run leaves the game's objects as it ended: the new one starts fresh.
        if (data_.restart == RestartKind::ReloadScene) return zanovo();
        // The reset must come before onBegin(), and clearing the flag keeps the next begin from
        // resetting again.
        onReset();
        runFinished_ = false;
    }
    view::hide(panelMain);
    state_ = State::Running;
    reopenPause();
    onBegin();
}

// Refuses a second call while paused, so each holdWorld() is matched by the single releaseWorld()
// in cont().
void RunFrame::pause() {
    if (state_ != State::Running || pauseClosed_) return;
    state_ = State::Paused;
    engine().holdWorld(liveWhilePaused());
    onPause();
    view::show(panelMain);
    // panelMain holds both the start and the pause window, so the start window is hidden before
    // the pause one shows.
    view::hide(panelStart);
    view::show(panelPause);
}

// The panels are hidden in whatever state this is called, but the world is released only from
// Paused, and before onResume() so the game resumes in a moving world.
void RunFrame::cont() {
    view::hide(panelMain);
    view::hide(panelPause);
    if (state_ != State::Paused) return;
    state_ = State::Running;
    engine().releaseWorld();
    onResume();
}

// state_ stays Running here; the flag alone makes pause() refuse, even if it is called without the
// button.
void RunFrame::closePause() {
    pauseClosed_ = true;
    view::setInteractable(pauseBtn, false);
}

void RunFrame::reopenPause() {
    // The button is enabled again only if closePause() disabled it, so a button the game turned
    // off itself is left alone.
    if (pauseClosed_) view::setInteractable(pauseBtn, true);
    pauseClosed_ = false;
}

namespace {
const eng::GameObject* rootOf(const eng::GameObject* o) {
    while (o && o->parent()) o = o->parent();
    return o;
}
}  // namespace

// Lists the topmost ancestors, not the objects themselves. Null fields are skipped, and two
// objects under one canvas list its root twice.
std::vector<const eng::GameObject*> RunFrame::liveWhilePaused() const {
    std::vector<const eng::GameObject*> live;
    for (const eng::GameObject* o : {panelMain, pauseBtn, effectsAudio, pressBtnAudio})
        if (o) live.push_back(rootOf(o));
    if (ad) live.push_back(rootOf(&ad->object()));
    return live;
}

void RunFrame::zanovo() {
    if (data_.restart == RestartKind::ReloadScene) {
        engine().scenes().load(data_.scene);
        // The in-place steps below are for a scene that stays; a reload needs none of them.
        return;
    }
    stopCountdown();
    view::hide(panelLose);
    view::hide(panelMain);
    state_ = State::Running;
    reopenPause();
    // By default this resets and begins the game directly, without passing through begin().
    onRestart();
}

void RunFrame::exit() { engine().scenes().load("Main"); }

void RunFrame::initFourParams() { progress.initFourParams(); }

void RunFrame::cloth() { pirouelle::cloth(outfit, engine().store()); }

namespace {
template <class Record>
Record loadRecord(eng::Engine& e, const std::string& folder, const std::string& code) {
    auto text = e.resources().readText(folder + code);
    // A text that cannot be read gives an empty record instead of stopping the scene.
    return text ? parseLangRecord<Record>(*text) : Record{};
}

void setAll(eng::Engine& e, const std::string& name, const std::string& text) {
    for (eng::GameObject* o : e.scenes().findAllByName(name, true)) view::setText(o, text);
}
}  // namespace

void RunFrame::LangSystem() {
    auto& e = engine();
    // The language code is appended straight to the folder, so ownTexts must end with a slash, as
    // "Language/Rings/" does.
    const std::string code = storedLanguage(e.store()).code;
    lngGame = loadRecord<LangGameInfo>(e, data_.ownTexts, code);
    lng = loadRecord<LangPlayWinTexts>(e, std::string(LangPlayTexts::folder), code);

    // Maps object names to words by pointer, so one word can fill several objects: wordExit goes
    // to wordExit1, wordExit2 and wordExit3.
    const std::pair<const char*, const std::string*> same[] = {
        {"wordBegin", &lng.wordBegin},         {"wordPause", &lng.wordPause},
        {"wordRestart", &lng.wordRestart},     {"wordCont", &lng.wordCont},
        {"wordContRew", &lng.wordContRew},     {"wordAvailable", &lng.wordAvailable},
        {"wordFinalPhrase", &lng.wordFinalPhrase}, {"wordNoThanks", &lng.wordNoThanks},
        {"wordLost", &lng.wordLost},
        {"wordText", &lngGame.wordText},       {"wordName", &lngGame.wordName},
        {"wordName2", &lngGame.wordName},      {"wordExit1", &lng.wordExit},
        {"wordExit2", &lng.wordExit},          {"wordExit3", &lng.wordExit},
        {"nameWinner", &lng.wordVictory},      {"getWinner", &lng.wordGetWinner},
    };
    for (auto& [name, word] : same) setAll(e, name, *word);
    view::setText(txtContinue, lng.wordContRew);
    progress.wordTxtNewLevel = lng.wordTxtNewLevel;
    // Comes after the shared texts, so what the game writes here is not overwritten by them.
    onTexts();
}

}  // namespace pirouelle
