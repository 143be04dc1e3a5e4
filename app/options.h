#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace pirouelle {

struct Options {
    eng::EngineConfig engine;
    bool driver = false;
    std::string script;
    bool help = false;
};

// Reads the command line; on a mistake returns nullopt and fills error.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usageText();

}  // namespace pirouelle
