#pragma once
// The test driver: one JSON command in, one JSON answer out. The game advances only when told.
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace eng {

class Engine;
class GameObject;

class Driver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // One row of the command table: the command's name and the method that answers it.
    struct Command {
        std::string_view name;
        nlohmann::json (Driver::*answer)(const nlohmann::json& cmd);
    };
    static std::span<const Command> commands();

    explicit Driver(Engine& engine) : engine_(engine) {}
    // Answers one command line.
    std::string handle(const std::string& line);
    nlohmann::json run(const nlohmann::json& cmd);
    bool quitRequested() const { return quit_; }

    // The uncovered point nearest the centre where a press reaches this object, in design pixels.
    std::optional<Vec2> tapPoint(GameObject& object) const;

private:
    // The commands, one each, in the order the protocol lists them.
    nlohmann::json onScene(const nlohmann::json& cmd);
    nlohmann::json onStep(const nlohmann::json& cmd);
    nlohmann::json onLoad(const nlohmann::json& cmd);
    nlohmann::json onFind(const nlohmann::json& cmd);
    nlohmann::json onTap(const nlohmann::json& cmd);
    nlohmann::json onPress(const nlohmann::json& cmd);
    nlohmann::json onPointer(const nlohmann::json& cmd);
    nlohmann::json onKey(const nlohmann::json& cmd);
    nlohmann::json onClock(const nlohmann::json& cmd);
    nlohmann::json onStore(const nlohmann::json& cmd);
    nlohmann::json onAds(const nlohmann::json& cmd);
    nlohmann::json onScreenshot(const nlohmann::json& cmd);
    nlohmann::json onExpect(const nlohmann::json& cmd);
    nlohmann::json onScroll(const nlohmann::json& cmd);
    nlohmann::json onAudio(const nlohmann::json& cmd);
    nlohmann::json onQuit(const nlohmann::json& cmd);

    void step(int frames);
    nlohmann::json describe(GameObject& o) const;
    std::vector<GameObject*> select(const nlohmann::json& cmd) const;
    // press false ("dry": true on tap and press): only where the press would land, for input from outside.
    nlohmann::json tapObject(GameObject& o, bool press);
    nlohmann::json expectKey(const nlohmann::json& cmd) const;
    nlohmann::json expectObject(const nlohmann::json& cmd) const;
    nlohmann::json unknown(const std::string& name) const;

    Engine& engine_;
    bool quit_ = false;
};

}  // namespace eng
