#pragma once
// What the driver reports about an object: each facility fills in what it knows.
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace eng {

struct Inspection {
    std::optional<std::string> sprite;  // resource path
    std::optional<Color> color;
    std::optional<std::string> text;
    std::optional<float> fill;
    std::optional<bool> interactable;
    std::optional<std::string> op;
};

class Inspectable {
public:
    virtual ~Inspectable() = default;
    virtual void inspect(Inspection& out) const = 0;
};

}  // namespace eng
