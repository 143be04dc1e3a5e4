#pragma once
// What the driver's command files share: the failure answer and an object's combined inspection.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/inspect.h"

namespace eng {

class GameObject;

namespace driver {

inline nlohmann::json fail(const std::string& why) { return {{"ok", false}, {"error", why}}; }
inline nlohmann::json noMatch(const nlohmann::json& cmd) { return fail("no object matches " + cmd.dump()); }

// What every enabled component of the object tells about it.
Inspection inspectAll(const GameObject& object);

}  // namespace driver
}  // namespace eng
