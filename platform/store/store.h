#pragma once
// Stored settings: integer and text values by key in one SQLite file. Writes of a frame are kept in
// memory and committed together (WAL, full sync), so a kill loses at most the frame in progress.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace eng {

using StoredValue = std::variant<int, std::string>;

class Store {
public:
    // An empty path keeps everything in memory (tests).
    explicit Store(const std::filesystem::path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    bool has(const std::string& key) const;
    // A missing key, or one holding the other kind of value, reads as 0 or the empty text.
    int getInt(const std::string& key) const;
    std::string getString(const std::string& key) const;
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);
    void deleteAll();

    const std::map<std::string, StoredValue>& all() const { return values_; }

    // Writes every change since the last commit in one transaction; true when nothing was lost.
    bool commit();
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

    // False while writes cannot reach the file and wait in memory; fault() says why.
    bool saving() const { return file_.empty() || (db_ && !failing_); }
    const std::string& fault() const { return fault_; }
    // Where an unreadable file was moved at the start (empty when none was).
    const std::filesystem::path& setAside() const { return setAside_; }

private:
    void open();
    void load();
    bool exec(const char* sql);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, StoredValue> values_;
    std::map<std::string, std::optional<StoredValue>> pending_;  // nullopt: removed
    bool clearAll_ = false;
    bool dirty_ = false;
    bool failing_ = false;
    std::string fault_;
    std::filesystem::path setAside_;
};

}  // namespace eng
