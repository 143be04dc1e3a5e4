/*
 * Takes an exclusive flock on a file in the data folder without waiting, and drops it by closing
 * the descriptor on destruction.
 */
#include "platform/store/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

InstanceLock::InstanceLock(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // A flock belongs to the open file, which child processes share; O_CLOEXEC keeps a program
    // started by exec from holding it on.
    fd_ = ::open(lockFile(dataDir).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        reason_ = std::string("cannot make the lock file: ") + std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        state_ = State::TakenByOther;
        reason_ = "another copy of the game is running on " + dataDir.string();
    } else {
        reason_ = std::string("cannot take the lock: ") + std::strerror(errno);
    }
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng
