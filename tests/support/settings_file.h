#pragma once
// Reads a settings file as another process left it (killed or not): SQLite's integrity check and every
// stored key with its value as "i:<number>" or "s:<text>".
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

namespace testing_support {

using StoredKeys = std::map<std::string, std::string>;

inline StoredKeys readSettingsFile(const std::filesystem::path& file, std::string& integrity) {
    StoredKeys s;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        integrity = "cannot open";
        sqlite3_close(db);
        return s;
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &st, nullptr);
    integrity = sqlite3_step(st) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "?";
    sqlite3_finalize(st);
    if (sqlite3_prepare_v2(db, "SELECT key, ival, sval FROM settings;", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (sqlite3_column_type(st, 2) != SQLITE_NULL)
                s[key] = std::string("s:") + reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            else
                s[key] = "i:" + std::to_string(sqlite3_column_int64(st, 1));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return s;
}

}  // namespace testing_support
