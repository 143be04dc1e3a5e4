#ifdef __EMSCRIPTEN__
#include "app/browser.h"

#include <emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "games/rings/rings.h"
#include "platform/core/scene.h"
#include "platform/driver/driver.h"
#include "platform/engine/engine.h"
#include "platform/resources/resources.h"
#include "platform/store/store.h"
#include "platform/web/page.h"

namespace {

struct BrowserSession {
    eng::Engine& engine;
    pirouelle::BrowserFrames frames;
    eng::Driver driver{engine};
    uint64_t commitsSeen = 0;
    bool held = false;  // a test runs the frames one by one
    std::string answer;
};

// The one session of the page: the browser calls back into it with no context of its own.
BrowserSession* session = nullptr;

void afterFrame(BrowserSession& s) {
    if (s.engine.frameCount() == 1) EM_ASM({ Module.firstFrameAt = performance.now(); });
    uint64_t commits = s.engine.store().writtenCommits();
    if (commits != s.commitsSeen) {
        s.commitsSeen = commits;
        eng::web::persistSaves();
    }
}

void browserFrame(void*) {
    if (session->held) return;
    session->frames.realTime();
    afterFrame(*session);
}

bool shotLinedUp(BrowserSession& s) {
    eng::GameObject* camera = s.engine.scenes().findWithTag("MainCamera");
    auto* rings = camera ? camera->get<pirouelle::Rings>() : nullptr;
    return rings && rings->shotLinedUp();
}

// Commands of the page's test hook beyond the driver's: holding the frames so input from the browser
// lands on a known frame, and asking the ring game whether a shot is lined up.
std::optional<nlohmann::json> pageCommand(BrowserSession& s, const nlohmann::json& cmd) {
    const std::string name = cmd.value("cmd", "");
    if (name == "hold") {
        s.held = cmd.value("on", true);
        return nlohmann::json{{"ok", true}};
    }
    if (name == "advance") {
        // With "untilLinedUp", stops early at the first frame where the ring game has a shot lined up.
        const int frames = cmd.value("frames", 1);
        const bool untilLinedUp = cmd.value("untilLinedUp", false);
        int ran = 0;
        for (; ran < frames && !(untilLinedUp && shotLinedUp(s)); ++ran) {
            s.frames.fixedStep(eng::Driver::kFrame);
            afterFrame(s);
        }
        return nlohmann::json{{"ok", true}, {"frames", ran}, {"linedUp", shotLinedUp(s)}};
    }
    return std::nullopt;
}

}  // namespace

// The page's test hook: answers one driver command, or one of the page's own. Only a test calls it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pirouelle_driver(const char* line) {
    if (!session) return "{\"ok\":false,\"error\":\"the game has not started\"}";
    auto cmd = nlohmann::json::parse(line ? line : "", nullptr, false);
    auto own = cmd.is_object() ? pageCommand(*session, cmd) : std::nullopt;
    session->answer = own ? own->dump() : session->driver.handle(line ? line : "");
    return session->answer.c_str();
}

namespace pirouelle {

void playInBrowser(eng::Engine& engine, BrowserFrames frames) {
    static BrowserSession live{engine, std::move(frames), eng::Driver{engine}, 0, false, {}};
    live.commitsSeen = engine.store().writtenCommits();
    session = &live;
    engine.resources().setArrivalSource(eng::web::contentArrival);
    EM_ASM({ if (Module.gameStarted) Module.gameStarted(); });
    emscripten_set_main_loop_arg(browserFrame, nullptr, 0, 1);
    std::abort();  // not reached: the browser owns the loop from here
}

}  // namespace pirouelle
#endif
