#pragma once
// One running copy of the game per data folder: a lock on a file beside the settings, held for the
// life of the process (the system drops it when the process ends, however it ends).
#include <filesystem>
#include <string>

namespace eng {

class InstanceLock {
public:
    enum class State { Held, TakenByOther, Unavailable };

    explicit InstanceLock(const std::filesystem::path& dataDir);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Unavailable: the lock file cannot be made (a read-only or full folder); the game still runs.
    State state() const { return state_; }
    const std::string& reason() const { return reason_; }
    static std::filesystem::path lockFile(const std::filesystem::path& dataDir) { return dataDir / "settings.lock"; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string reason_;
};

}  // namespace eng
