#pragma once
// Stored settings: integer and text values by key in one SQLite file. Writes of a frame are kept in
// memory and committed together (WAL, full sync), so a kill loses at most the frame in progress.
// A fault of the disk, the folder or another process's lock never loses a value and never stalls a
// frame: the writes wait in memory and are tried again a little later. Only a file that is not a
// settings database is set aside (under a fresh name, with its journal), and what can still be read of
// it is kept.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/settings_file.h"

namespace eng {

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

    const StoredValues& all() const { return values_; }

    // The end of a frame: writes every change since the last commit in one transaction. After a
    // failure the next tries come only every few calls, and no try waits for a lock.
    bool commit();
    // At quit: tries for up to that long; what could not be written is logged by key.
    bool flush(double seconds);
    bool dirty() const { return dirty_; }
    // How many commits have written to the file: a change tells the browser page to persist it.
    uint64_t writtenCommits() const { return writtenCommits_; }
    const std::filesystem::path& file() const { return file_; }

    // False while writes cannot reach the file and wait in memory; fault() says why.
    bool saving() const { return file_.empty() || (db_ && !failing_); }
    const std::string& fault() const { return fault_; }
    // Where an unreadable file was moved at the start (empty when none was).
    const std::filesystem::path& setAside() const { return setAside_; }
    // The keys whose latest value is not yet in the file.
    std::vector<std::string> unsavedKeys() const;

    // Calls to commit() between two tries after a failure (about half a second of frames).
    static constexpr int kRetryEvery = 30;

private:
    void open();
    bool tryOpen();
    void setAsideDamaged(const std::string& why);
    bool writePending();
    void failed(const FileResult& r);

    std::filesystem::path file_;
    std::unique_ptr<SettingsFile> db_;
    StoredValues values_;
    PendingValues pending_;
    bool clearAll_ = false;
    bool dirty_ = false;
    uint64_t writtenCommits_ = 0;
    // False when a file exists that could not be read: this run's values never replace it.
    bool fileRead_ = true;
    bool failing_ = false;
    int wait_ = 0;  // commits to skip before the next try
    std::string fault_;
    std::filesystem::path setAside_;
};

}  // namespace eng
