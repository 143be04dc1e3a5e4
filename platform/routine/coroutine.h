#pragma once
// The standard coroutine header, or the older experimental one where a library has only that
// (Emscripten 3.1's libc++); the names are brought into std so the rest of the code is the same.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
