#pragma once
// The SQLite file behind the store: opened, checked and read in one go, written a frame at a time.
// Every SQLite result is checked and sorted into what the store does about it.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

using StoredValue = std::variant<int, std::string>;
using StoredValues = std::map<std::string, StoredValue>;
using PendingValues = std::map<std::string, std::optional<StoredValue>>;  // nullopt: removed

enum class FileFault {
    None,
    Damaged,  // not a database, corrupt, or not laid out as a settings file
    Busy,     // another process holds its lock
    Blocked,  // cannot be written or opened now: full disk, read-only folder, I/O error
};

struct FileResult {
    FileFault fault = FileFault::None;
    std::string message;
    explicit operator bool() const { return fault == FileFault::None; }
};

// What an SQLite result code means for the store.
FileFault faultOf(int sqliteCode);

class SettingsFile {
public:
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Opens the file for writing (creating it when missing), checks it and reads every value.
    static FileResult open(const std::filesystem::path& file, std::unique_ptr<SettingsFile>& out, StoredValues& values);
    // Checks a file and reads its values without writing anything.
    static FileResult inspect(const std::filesystem::path& file, StoredValues& values);
    // Reads the values of a file that cannot be opened for writing, leaving it untouched.
    static FileResult readOnly(const std::filesystem::path& file, StoredValues& values);
    // Reads every row that can still be read from a damaged file; stops at the first unreadable part.
    static StoredValues rescue(const std::filesystem::path& file);

    // Writes the changes in one transaction (after deleting everything when clearAll); never waits.
    FileResult write(bool clearAll, const PendingValues& changes);

private:
    SettingsFile() = default;
    FileResult fail(int code, const char* what);
    FileResult exec(const char* sql);
    FileResult prepare();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
};

}  // namespace eng
