/*
 * One process-wide flag, off at start, silences info lines; warnings ignore it and are printed
 * regardless.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace eng {
namespace {
bool quietLog = false;
}
void setLogQuiet(bool quiet) { quietLog = quiet; }
void logInfo(const std::string& msg) {
    if (!quietLog) std::fprintf(stderr, "[info] %s\n", msg.c_str());
}
void logWarn(const std::string& msg) { std::fprintf(stderr, "[warn] %s\n", msg.c_str()); }
}  // namespace eng
