#include "platform/store/store.h"

#include <sqlite3.h>

#include "platform/core/log.h"

namespace eng {

namespace {
struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};
}  // namespace

Store::Store(const std::filesystem::path& file) : file_(file) {
    if (!file_.empty()) open();
}

Store::~Store() {
    commit();
    if (db_) sqlite3_close(db_);
}

bool Store::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        logWarn(std::string("settings: ") + (err ? err : "error") + " in " + sql);
        sqlite3_free(err);
        return false;
    }
    return true;
}

namespace {
#ifdef __EMSCRIPTEN__
// In the browser the file lives in memory and reaches storage as a whole copy after each commit;
// a rollback journal leaves nothing beside the file between commits, and WAL's shared memory is
// not there to be had.
constexpr const char* kJournalMode = "PRAGMA journal_mode=DELETE;";
#else
constexpr const char* kJournalMode = "PRAGMA journal_mode=WAL;";
#endif
}  // namespace

void Store::open() {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (sqlite3_open(file_.string().c_str(), &db_) != SQLITE_OK) {
        logWarn("settings: cannot open " + file_.string() + "; keeping settings in memory");
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, 2000);
    bool ok = exec(kJournalMode) && exec("PRAGMA synchronous=FULL;") &&
              exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, ival INTEGER, sval TEXT);");
    if (!ok) {
        // A damaged file is set aside rather than crashing the game or losing it silently.
        sqlite3_close(db_);
        db_ = nullptr;
        auto aside = file_;
        aside += ".damaged";
        std::filesystem::rename(file_, aside, ec);
        logWarn("settings: " + file_.string() + " was unreadable and was moved to " + aside.string());
        if (sqlite3_open(file_.string().c_str(), &db_) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
            return;
        }
        exec(kJournalMode);
        exec("PRAGMA synchronous=FULL;");
        exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, ival INTEGER, sval TEXT);");
    }
    load();
}

void Store::load() {
    Statement st(db_, "SELECT key, ival, sval FROM settings;");
    while (st.s && sqlite3_step(st.s) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
        if (sqlite3_column_type(st.s, 2) != SQLITE_NULL) {
            const unsigned char* t = sqlite3_column_text(st.s, 2);
            values_[key] = std::string(t ? reinterpret_cast<const char*>(t) : "");
        } else {
            values_[key] = static_cast<int>(sqlite3_column_int64(st.s, 1));
        }
    }
}

bool Store::has(const std::string& key) const { return values_.count(key) > 0; }

int Store::getInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return 0;
}

std::string Store::getString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return {};
}

void Store::setInt(const std::string& key, int value) {
    values_[key] = value;
    pending_[key] = StoredValue{value};
    dirty_ = true;
}

void Store::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    pending_[key] = StoredValue{value};
    dirty_ = true;
}

void Store::remove(const std::string& key) {
    values_.erase(key);
    pending_[key] = std::nullopt;
    dirty_ = true;
}

void Store::deleteAll() {
    values_.clear();
    pending_.clear();
    clearAll_ = true;
    dirty_ = true;
}

bool Store::commit() {
    if (!dirty_) return true;
    if (!db_) {
        pending_.clear();
        clearAll_ = false;
        dirty_ = false;
        return file_.empty();
    }
    if (!exec("BEGIN IMMEDIATE;")) return false;
    bool ok = true;
    if (clearAll_) ok = exec("DELETE FROM settings;");
    {
        Statement put(db_, "INSERT INTO settings (key, ival, sval) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET ival = excluded.ival, sval = excluded.sval;");
        Statement del(db_, "DELETE FROM settings WHERE key = ?1;");
        for (auto& [key, value] : pending_) {
            if (!ok) break;
            sqlite3_stmt* s = value ? put.s : del.s;
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (value) {
                if (auto* i = std::get_if<int>(&*value)) {
                    sqlite3_bind_int64(s, 2, *i);
                    sqlite3_bind_null(s, 3);
                } else {
                    sqlite3_bind_null(s, 2);
                    sqlite3_bind_text(s, 3, std::get<std::string>(*value).c_str(), -1, SQLITE_TRANSIENT);
                }
            }
            ok = sqlite3_step(s) == SQLITE_DONE;
        }
    }
    if (!ok || !exec("COMMIT;")) {
        exec("ROLLBACK;");
        logWarn("settings: a commit failed; it will be tried again");
        return false;
    }
    pending_.clear();
    clearAll_ = false;
    dirty_ = false;
    ++writtenCommits_;
    return true;
}

}  // namespace eng
