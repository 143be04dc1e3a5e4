#pragma once
// Logs go to standard error: standard output belongs to the driver protocol.
#include <string>

namespace eng {
void logInfo(const std::string& msg);
void logWarn(const std::string& msg);
void setLogQuiet(bool quiet);
}  // namespace eng
