// Language files: any text fills a record without throwing, and the list of type names keeps its size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/lang/lang_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto hub = pirouelle::parseLangRecord<pirouelle::Lang>(text);
    if (hub.nameTypeReal.size() != pirouelle::kClothingTypeNameCount) std::abort();
    pirouelle::parseLangRecord<pirouelle::LangPlayWinTexts>(text);
    pirouelle::parseLangRecord<pirouelle::LangNotice>(text);
    return 0;
}
