// Build settings: any text gives settings or empty fields, never an exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pirouelle::parseGameConfig(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
