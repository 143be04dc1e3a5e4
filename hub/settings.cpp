// The hub's texts, the language, and the reset of all progress.
#include "core/lang/lang_records.h"
#include "core/state/keys.h"
#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/resources/resources.h"
#include "platform/store/store.h"

namespace pirouelle {

namespace {
// Every text widget of that name in the scene, shown or not.
void setNamed(eng::Engine& e, const std::string& name, const std::string& text) {
    for (eng::GameObject* o : e.scenes().findAllByName(name, true)) view::setText(o, text);
}
}  // namespace

void ScriptMainScene::LangSystem() {
    std::string code = engine().store().getString("Lang");
    auto text = eng::Resources::isSafePath(code) ? engine().resources().readText("Language/Main/" + code)
                                                 : std::nullopt;
    lng = text ? parseLangRecord<Lang>(*text) : Lang{};

    for (eng::GameObject* o : engine().scenes().findAllByName("closedTxt", true)) view::setText(o, lng.wordClosed);
    for (eng::GameObject* o : engine().scenes().findAllByName("openTxt", true)) view::setText(o, lng.wordOpen);

    const std::pair<const char*, const std::string*> same[] = {
        {"wordBack", &lng.wordBack},         {"wordBuy", &lng.wordBuy},
        {"wordShop", &lng.wordShop},         {"wordGet", &lng.wordGet},
        {"wordExchange", &lng.wordExchange}, {"wordHurryToPickUp", &lng.wordHurryToPickUp},
        {"wordSettings", &lng.wordSettings}, {"wordMusic", &lng.wordMusic},
        {"wordSound", &lng.wordSound},       {"wordLanguage", &lng.wordLanguage},
        {"wordResetAchievements", &lng.wordResetAchievements},
        {"wordYes", &lng.wordYes},           {"wordNo", &lng.wordNo},
        {"wordResetQuestions", &lng.wordResetQuestions},
        {"wordExit", &lng.wordExit},         {"wordFinalPhrase", &lng.wordFinalPhrase},
        {"wordGame", &lng.wordGame},         {"wordTakeShower", &lng.wordTakeShower},
        {"wordPutShoes", &lng.wordPutShoes}, {"wordGirlNotReady", &lng.wordGirlNotReady},
        {"wordDailyGift", &lng.wordDailyGift}, {"wordPickUp", &lng.wordPickUp},
    };
    for (auto& [name, word] : same) setNamed(engine(), name, *word);
    setNamed(engine(), "wordGet2", lng.wordGet + ":");
    setNamed(engine(), "wordWatch1", lng.wordWatch);
    setNamed(engine(), "wordWatch2", lng.wordWatch);
    setNamed(engine(), "wordOuterwearTxt", lng.wordOuterwear);
    if (view::shown(panelStartGame)) {
        const std::pair<const char*, const std::string*> tutorial[] = {
            {"wordInstruction", &lng.wordInstruction}, {"wordLearnPhrase1", &lng.wordLearnPhrase1},
            {"wordLearnPhrase2", &lng.wordLearnPhrase2}, {"wordLearnPhrase3", &lng.wordLearnPhrase3},
            {"wordLearnPhrase4", &lng.wordLearnPhrase4}, {"wordLearnPhrase5", &lng.wordLearnPhrase5},
            {"wordLearnPhrase6", &lng.wordLearnPhrase6}, {"wordLearnPhrase7", &lng.wordLearnPhrase7},
        };
        for (auto& [name, word] : tutorial) setNamed(engine(), name, *word);
    }
}

void ScriptMainScene::yesSbros() {
    engine().store().deleteAll();
    engine().scenes().load("StartScene");
}

void ScriptMainScene::deleteall() { engine().store().deleteAll(); }

}  // namespace pirouelle
