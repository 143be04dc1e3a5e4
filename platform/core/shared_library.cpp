/*
 * Opens a library through SDL once, in the constructor; if that failed, later lookups return null
 * silently, since the warning is already logged, and otherwise log just the missing functions.
 */
#include "platform/core/shared_library.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace eng {

SharedLibrary::SharedLibrary(const char* file, std::string role) : file_(file), role_(std::move(role)) {
    handle_ = SDL_LoadObject(file);
    if (!handle_) logWarn("no " + role_ + " (" + file_ + "): " + SDL_GetError());
}

void* SharedLibrary::address(const char* name) const {
    if (!handle_) return nullptr;
    void* f = SDL_LoadFunction(handle_, name);
    if (!f) logWarn("no " + role_ + " call " + name + " in " + file_);
    return f;
}

}  // namespace eng
