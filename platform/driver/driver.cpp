/*
 * Turns a line of JSON into calls on the engine and the result back into a line of JSON. The line
 * is parsed, its "cmd" is looked up in one table, and the method in that row does the work and
 * builds the answer. Answers carry "ok", with "error" beside it on failure. Commands that run
 * frames do so through step(), which gives each the same fixed length.
 */
#include "platform/driver/driver.h"

#include <array>
#include <cmath>

#include "platform/ads/ad_network.h"
#include "platform/audio/audio.h"
#include "platform/core/scene.h"
#include "platform/driver/driver_support.h"
#include "platform/engine/engine.h"
#include "platform/render/renderer.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"

namespace eng {

using nlohmann::json;
using driver::fail;

std::span<const Driver::Command> Driver::commands() {
    // The size must equal the number of rows: a spare row would have an empty name and a null
    // method, and a command without "cmd" would match it.
    static constexpr std::array<Command, 16> kTable{{
        {"scene", &Driver::onScene},
        {"step", &Driver::onStep},
        {"load", &Driver::onLoad},
        {"find", &Driver::onFind},
        {"tap", &Driver::onTap},
        {"press", &Driver::onPress},
        {"pointer", &Driver::onPointer},
        {"key", &Driver::onKey},
        {"clock", &Driver::onClock},
        {"store", &Driver::onStore},
        {"ads", &Driver::onAds},
        {"screenshot", &Driver::onScreenshot},
        {"expect", &Driver::onExpect},
        {"scroll", &Driver::onScroll},
        {"audio", &Driver::onAudio},
        {"quit", &Driver::onQuit},
    }};
    return kTable;
}

// Parsing errors, missing fields and wrong types arrive as exceptions and become a failure answer,
// so one bad line does not end the session.
std::string Driver::handle(const std::string& line) {
    json answer;
    try {
        answer = run(json::parse(line));
    } catch (const std::exception& e) {
        answer = fail(std::string("bad command: ") + e.what());
    }
    // This runs outside the try, so text that is not valid UTF-8 is replaced instead of throwing.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

json Driver::run(const json& cmd) {
    const std::string name = cmd.value("cmd", "");
    for (const Command& c : commands())
        if (c.name == name) return (this->*c.answer)(cmd);
    return unknown(name);
}

json Driver::unknown(const std::string& name) const {
    std::string known;
    for (const Command& c : commands()) known += (known.empty() ? "" : ", ") + std::string(c.name);
    return fail("unknown command \"" + name + "\"; the known ones are " + known);
}

// Stops early once a quit is asked for, so fewer frames than requested may run.
void Driver::step(int frames) {
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) engine_.runFrame(kFrame);
}

json Driver::onScene(const json&) { return {{"ok", true}, {"scene", engine_.scenes().activeName()}}; }

json Driver::onStep(const json& cmd) {
    // A frame count wins over seconds, which are rounded to whole frames: 0.5 gives 30, 0.02 gives
    // 1 (from 1.2), and neither field gives 0.
    int frames = cmd.contains("frames") ? cmd["frames"].get<int>() : int(std::lround(cmd.value("seconds", 0.0) / kFrame));
    if (frames < 0) return fail("frames must not be negative");
    step(frames);
    return {{"ok", true}, {"time", engine_.gameTime()}};
}

json Driver::onLoad(const json& cmd) {
    auto& sm = engine_.scenes();
    if (!sm.load(cmd.value("scene", ""))) return fail("no scene \"" + cmd.value("scene", "") + "\"");
    // Applied here rather than at the end of a frame, so the answer already names the new scene
    // and no frame has to run.
    sm.applyPendingLoad();
    engine_.store().commit();
    return {{"ok", true}, {"scene", sm.activeName()}};
}

json Driver::onClock(const json& cmd) {
    if (cmd.contains("advance")) engine_.clock().advance(cmd["advance"].get<double>());
    return {{"ok", true}, {"now", engine_.clock().nowText()}};
}

json Driver::onStore(const json& cmd) {
    auto& store = engine_.store();
    if (cmd.contains("set"))
        for (auto& [k, v] : cmd["set"].items()) {
            if (v.is_number_integer()) store.setInt(k, v.get<int>());
            else if (v.is_string()) store.setString(k, v.get<std::string>());
            else return fail("value of \"" + k + "\" must be an integer or a text");
        }
    // Deletes come after sets, so a key named in both ends up gone.
    if (cmd.contains("delete"))
        for (auto& k : cmd["delete"]) store.remove(k.get<std::string>());
    store.commit();
    // Starts as an object so that an empty store answers {} and not null.
    json keys = json::object();
    for (auto& [k, v] : store.all())
        keys[k] = std::holds_alternative<int>(v) ? json(std::get<int>(v)) : json(std::get<std::string>(v));
    return {{"ok", true}, {"keys", keys}};
}

json Driver::onAds(const json& cmd) {
    auto& ads = engine_.ads();
    std::string mode = cmd.value("mode", "");
    // Without a mode the fill stays as it is. "share:0.25" passes 0.25, and a share that is no
    // number throws and is answered by handle().
    if (mode == "fill") ads.setFill(AdFill::All);
    else if (mode == "none") ads.setFill(AdFill::None);
    else if (mode.rfind("share:", 0) == 0) ads.setFill(AdFill::Share, std::stod(mode.substr(6)));
    else if (!mode.empty()) return fail("ads mode must be fill, none or share:P");
    if (cmd.value("close", false)) ads.closeCurrent();
    return {{"ok", true}, {"showing", ads.showing()}, {"banner", ads.bannerShown()}, {"requests", ads.requestCount()}};
}

json Driver::onScreenshot(const json& cmd) {
    std::string file = cmd.value("file", "");
    if (file.empty() || !engine_.renderer().screenshot(file)) return fail("could not write \"" + file + "\"");
    return {{"ok", true}, {"file", file}};
}

json Driver::onAudio(const json&) {
    auto& audio = engine_.audio();
    json playing = json::array();
    for (auto& p : audio.takePlayed()) playing.push_back({{"clip", p.clip}, {"source", p.source}, {"pitch", p.pitch}});
    json volumes = {{"MusicVolume", audio.parameter("MusicVolume")}, {"SoundVolume", audio.parameter("SoundVolume")}};
    return {{"ok", true}, {"playing", playing}, {"volumes", volumes}};
}

json Driver::onQuit(const json&) {
    quit_ = true;
    engine_.requestQuit();
    return {{"ok", true}};
}

}  // namespace eng
