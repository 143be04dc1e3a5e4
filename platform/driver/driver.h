#pragma once
// The test driver: one JSON command in, one JSON answer out. The game advances only when told.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace eng {

class Engine;
class GameObject;

class Driver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit Driver(Engine& engine) : engine_(engine) {}
    // Answers one command line.
    std::string handle(const std::string& line);
    nlohmann::json run(const nlohmann::json& cmd);
    bool quitRequested() const { return quit_; }

    // The uncovered point nearest the centre where a press reaches this object, in design pixels.
    std::optional<Vec2> tapPoint(GameObject& object) const;

private:
    void step(int frames);
    nlohmann::json describe(GameObject& o) const;
    std::vector<GameObject*> select(const nlohmann::json& cmd) const;
    // press false ("dry": true on tap and press): only where the press would land, for input from outside.
    nlohmann::json tapObject(GameObject& o, bool press);
    nlohmann::json expect(const nlohmann::json& cmd);
    nlohmann::json scroll(const nlohmann::json& cmd);

    Engine& engine_;
    bool quit_ = false;
};

}  // namespace eng
