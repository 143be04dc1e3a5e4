/*
 * Keeps one notice layer alive across scenes and uses it for every notice. showNotice() logs the
 * reason, then has layer() find or build the layer, which sets the text and starts a timed hide.
 * The layer's update() also polls the store and raises notices of its own through showNotice(), so
 * those are logged in the same way.
 */
#include "core/notice/notice.h"

#include <algorithm>

#include "core/lang/lang_records.h"
#include "core/layout/ui_build.h"
#include "core/view.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/resources/resources.h"
#include "platform/routine/routine.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pirouelle {
namespace {

constexpr const char* kLayerName = "notice";
constexpr double kShownSeconds = 3.5;
constexpr int kLayerOrder = 5000;  // over every scene's canvases

// A stored code that is not in the language list becomes "en", and a listed language whose text
// cannot be read falls back to "en" too. If that fails as well, the record is a default one.
LangNotice noticeTexts(eng::Engine& e) {
    std::string code = e.store().getString("Lang");
    if (std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) == kLanguageCodes.end()) code = "en";
    auto text = e.resources().readText(langResourcePath<LangNotice>(code));
    if (!text) text = e.resources().readText(langResourcePath<LangNotice>("en"));
    return text ? parseLangRecord<LangNotice>(*text) : LangNotice{};
}

const std::string& textOf(const LangNotice& lang, NoticeText which) {
    switch (which) {
        case NoticeText::CannotSave: return lang.wordCannotSave;
        case NoticeText::SavedAgain: return lang.wordSavedAgain;
        case NoticeText::DamagedKept: return lang.wordDamagedKept;
        // Leaves the switch for the return below, so every path returns a text.
        case NoticeText::PhotoNotSaved: break;
    }
    return lang.wordPhotoNotSaved;
}

// The layer: a strip above the wardrobe bar, clear of every scene's buttons, that lets every press through, and the store's watcher.
class NoticeLayer : public eng::Component {
public:
    eng::GameObject* panel = nullptr;
    eng::GameObject* txtNotice = nullptr;

    void show(NoticeText which) {
        // The texts are read again for each notice, so a change of language takes effect at the
        // next one. The temporary record lives until this call ends; the reference from textOf()
        // must not be kept longer.
        view::setText(txtNotice, textOf(noticeTexts(engine()), which));
        view::show(panel);
        // Without this the earlier notice's timer would hide the new one too soon: shown at 0 s
        // and again at 2 s, the panel must go at 5.5 s, not at 3.5 s.
        engine().routines().stop(hiding_);
        hiding_ = engine().routines().start(object(), hideLater());
    }

    void update(float) override {
        auto& store = engine().store();
        // Told once in the life of the layer, which outlasts scene changes.
        if (!toldSetAside_ && !store.setAside().empty()) {
            toldSetAside_ = true;
            showNotice(engine(), NoticeText::DamagedKept, "the unreadable save was moved to " + store.setAside().string());
        }
        const bool saving = store.saving();
        const std::string& scene = engine().scenes().activeName();
        // Told when saving stops, again in each new scene while it lasts, and once when it works again.
        if (!saving && (wasSaving_ || scene != toldIn_)) {
            showNotice(engine(), NoticeText::CannotSave, store.fault());
            toldIn_ = scene;
        } else if (saving && !wasSaving_) {
            showNotice(engine(), NoticeText::SavedAgain, "the settings are written again");
            toldIn_.clear();
        }
        wasSaving_ = saving;
    }

private:
    eng::Routine hideLater() {
        co_await eng::seconds(kShownSeconds);
        view::hide(panel);
    }

    eng::RoutineHandle hiding_;
    // Starts as true so that a store failing from the first frame is reported, and a working one
    // does not announce that it works again.
    bool wasSaving_ = true;
    bool toldSetAside_ = false;
    // The scene in which the player was last told that saving fails.
    std::string toldIn_;
};

// Objects that share the name but lack the component are passed over.
NoticeLayer& layer(eng::Engine& e) {
    for (eng::GameObject* o : e.scenes().findAllByName(kLayerName, true))
        if (auto* l = o->get<NoticeLayer>()) return *l;
    auto& root = ui::canvas(e, kLayerName, kLayerOrder);
    auto& l = root.add<NoticeLayer>();
    l.panel = &ui::group(root, "noticePanel", eng::UiRect::centered(540, 1320, 940, 210));
    l.panel->add<eng::Image>(std::string(), eng::Color{0.22f, 0.09f, 0.2f, 0.88f}).raycastTarget = false;
    l.txtNotice = &ui::text(*l.panel, "txtNotice", "", 46, eng::UiRect::stretch(40, 24, 40, 24), ui::kWhite, false);
    // Only the panel is hidden; the root, which carries the watching component, is left as it is.
    view::hide(l.panel);
    e.scenes().dontDestroyOnLoad(root);
    e.scenes().awakeTree(root);
    return l;
}

}  // namespace

void showNotice(eng::Engine& engine, NoticeText text, const std::string& reason) {
    // Indexed by the value of NoticeText, so the order must match the enum and a new value needs
    // its own entry.
    static constexpr const char* kLogged[] = {"progress cannot be saved now", "progress is saved again",
                                               "a damaged save was set aside", "a photo was not saved"};
    eng::logWarn(std::string("notice: ") + kLogged[int(text)] + (reason.empty() ? "" : ": " + reason));
    layer(engine).show(text);
}

void installNotices(eng::Engine& engine) { layer(engine); }

}  // namespace pirouelle
