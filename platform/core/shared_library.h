#pragma once
// A system library opened at run time, for what a start should not wait for. Kept to the end of the
// process: what it made (surfaces, fonts) may outlive any one owner. A library that cannot be opened,
// or a function it lacks, is said in the log, naming what the game loses.
#include <string>

namespace eng {

class SharedLibrary {
public:
    // `role` names what the library gives the game: "picture codecs", "text".
    SharedLibrary(const char* file, std::string role);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }

    // The named function, or null (logged) when the library is missing or lacks it.
    template <typename F>
    F function(const char* name) const {
        return reinterpret_cast<F>(address(name));
    }

private:
    void* address(const char* name) const;

    void* handle_ = nullptr;
    std::string file_, role_;
};

}  // namespace eng
