// Stored catalogues: any text is read or refused without throwing, and what is read writes back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/catalogue/catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pirouelle::InfoCloth read;
    if (!pirouelle::fromJson(std::string_view(reinterpret_cast<const char*>(data), size), read)) return 0;
    pirouelle::InfoCloth again;
    if (!pirouelle::fromJson(pirouelle::toJson(read), again) || !(again == read)) std::abort();
    return 0;
}
