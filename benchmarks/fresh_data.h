#pragma once
// A benchmark's data folder, emptied: every engine made on it starts as a player's very first start, so
// figures do not drift with what earlier runs stored (hours later the girl is sad and dirty, and draws
// other pictures).
#include <filesystem>
#include <string>

inline std::filesystem::path freshDataDir(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("pirouelle-bench-" + name);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir;
}
