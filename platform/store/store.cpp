/*
 * Answers reads from values_ in memory and records changes in pending_ as well, which commit()
 * hands to the SettingsFile as one batch. On construction the file is opened, read without writing
 * or moved aside, depending on the fault found. After a failed open or write the batch stays in
 * memory, wait_ counts down calls to commit(), and the next try reopens the file if db_ is empty.
 * Once fileRead_ is false, nothing is written for the rest of the run.
 */
#include "platform/store/store.h"

#include <chrono>
#include <thread>

#include "platform/core/log.h"

namespace eng {

namespace {

// A moment's lock by another program at the start is waited out; the start is not a frame.
constexpr auto kStartPatience = std::chrono::milliseconds(1500);
constexpr auto kPause = std::chrono::milliseconds(50);

bool present(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(p, ec);
}

std::filesystem::path withSuffix(std::filesystem::path p, const std::string& suffix) {
    p += suffix;
    return p;
}

// The first of "settings.db.damaged", "settings.db.damaged-2", ... that is free with its journal files.
std::filesystem::path freeAsideName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        auto name = withSuffix(file, n == 1 ? ".damaged" : ".damaged-" + std::to_string(n));
        if (!present(name) && !present(withSuffix(name, "-wal")) && !present(withSuffix(name, "-shm"))) return name;
    }
}

}  // namespace

Store::Store(const std::filesystem::path& file) : file_(file) {
    if (!file_.empty()) open();
}

// With 0 seconds the deadline has passed by the first check, so unsaved changes get exactly one
// try.
Store::~Store() { flush(0); }

void Store::open() {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const auto giveUp = std::chrono::steady_clock::now() + kStartPatience;
    FileResult r;
    for (;;) {
        r = SettingsFile::open(file_, db_, values_);
        // Only a busy file is worth another try; the other faults end the loop at once. With 50 ms
        // pauses in 1500 ms, that is about 30 rounds at most.
        if (r.fault != FileFault::Busy || std::chrono::steady_clock::now() >= giveUp) break;
        std::this_thread::sleep_for(kPause);
    }
    if (r) return;
    if (r.fault == FileFault::Damaged) return setAsideDamaged(r.message);
    db_.reset();
    failed(r);
    // If neither file is there, fileRead_ stays true and a later commit may still create the file.
    if (present(file_) || present(withSuffix(file_, "-wal"))) {
        FileResult read = SettingsFile::readOnly(file_, values_);
        fileRead_ = bool(read);
        if (!fileRead_) {
            logWarn("settings: " + read.message + "; this run starts from nothing and will not replace the file");
            values_.clear();
        }
    }
}

void Store::setAsideDamaged(const std::string& why) {
    db_.reset();
    const auto aside = freeAsideName(file_);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        // Not even movable (a read-only folder): leave it be and play from memory.
        fileRead_ = false;
        failed({FileFault::Blocked, why + "; it cannot be moved aside: " + ec.message()});
        return;
    }
    for (const char* journal : {"-wal", "-shm"})
        if (present(withSuffix(file_, journal))) std::filesystem::rename(withSuffix(file_, journal), withSuffix(aside, journal), ec);
    setAside_ = aside;
    // Read only after the journals have moved too, because SQLite finds a "-wal" file by the
    // database's own name.
    values_ = SettingsFile::rescue(aside);
    logWarn("settings: " + why + "; the file was moved to " + aside.string() + " and " +
            std::to_string(values_.size()) + " values were read back from it");
    // The rescued values are written into the fresh file like any other change.
    for (const auto& [key, value] : values_) pending_[key] = value;
    dirty_ = !pending_.empty();
    if (!tryOpen()) return;
    commit();
}

bool Store::tryOpen() {
    StoredValues onDisk;
    // Read into a separate map because values_ already holds this run's changes. A removed key has
    // an entry in pending_, so the merge below does not bring it back, and emplace leaves existing
    // values alone.
    FileResult r = SettingsFile::open(file_, db_, onDisk);
    if (!r) {
        db_.reset();
        failed(r);
        return false;
    }
    // A file that appeared meanwhile keeps what this run has not changed.
    for (auto& [key, value] : onDisk)
        if (!clearAll_ && !pending_.count(key)) values_.emplace(key, std::move(value));
    return true;
}

void Store::failed(const FileResult& r) {
    // The same fault on repeated tries is logged once; a different message is logged again.
    if (!failing_ || fault_ != r.message) logWarn("settings: " + r.message + "; the values wait in memory");
    failing_ = true;
    fault_ = r.message;
    wait_ = kRetryEvery;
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
    // The empty entry stands for a deletion still to be written; erasing the key from pending_
    // instead would leave the old row in the file.
    pending_[key] = std::nullopt;
    dirty_ = true;
}

void Store::deleteAll() {
    values_.clear();
    // Earlier changes are pointless once the whole table is to be emptied. Values set after this
    // call gather in pending_ again, and write() stores them after its DELETE.
    pending_.clear();
    clearAll_ = true;
    dirty_ = true;
}

std::vector<std::string> Store::unsavedKeys() const {
    std::vector<std::string> keys;
    if (file_.empty()) return keys;
    for (const auto& [key, value] : pending_) keys.push_back(key);
    return keys;
}

bool Store::writePending() {
    if (!fileRead_) return false;
    if (!db_ && !tryOpen()) return false;
    // The write is all or nothing, so pending_ and clearAll_ are kept on failure and the whole
    // batch is sent again next time.
    FileResult r = db_->write(clearAll_, pending_);
    if (!r) {
        failed(r);
        return false;
    }
    if (failing_) logInfo("settings: written again");
    ++writtenCommits_;
    pending_.clear();
    clearAll_ = false;
    dirty_ = false;
    failing_ = false;
    fault_.clear();
    return true;
}

bool Store::commit() {
    if (file_.empty()) {
        pending_.clear();
        clearAll_ = false;
        dirty_ = false;
        return true;
    }
    if (!fileRead_) return false;
    if (!dirty_ && db_ && !failing_) return true;
    // After a failure sets wait_ to 30, the next 30 calls only count down and the 31st tries
    // again.
    if (wait_ > 0) {
        --wait_;
        return false;
    }
    if (!dirty_) {
        // Nothing to write, but the file is still to be reached again.
        if (!db_ && !tryOpen()) return false;
        failing_ = false;
        fault_.clear();
        return true;
    }
    return writePending();
}

bool Store::flush(double seconds) {
    if (file_.empty() || (!dirty_ && !failing_)) return true;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        // A failed try sets the countdown again, so it is cleared each round to make commit()
        // really try.
        wait_ = 0;
        if (commit() && !dirty_) return true;
        if (!fileRead_ || std::chrono::steady_clock::now() >= giveUp) break;
        std::this_thread::sleep_for(kPause);
    }
    if (!fileRead_) {
        logWarn("settings: the file " + file_.string() + " could not be read, so this run was not saved over it");
        return false;
    }
    std::string keys;
    for (const auto& key : unsavedKeys()) keys += (keys.empty() ? "" : ", ") + key;
    logWarn("settings: could not save " + (keys.empty() ? std::string("the reset") : keys) + " (" + fault_ + ")");
    return false;
}

}  // namespace eng
