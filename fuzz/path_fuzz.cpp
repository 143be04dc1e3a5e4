// Resource paths from the stored settings: a path taken as safe never leads outside the folder it is
// looked up in, and the outfit keys only ever name such paths.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/state/outfit_path.h"
#include "platform/resources/resources.h"

// Whatever an outfit key holds, the path the game draws is a safe resource path or nothing.
void outfitKeys(std::string_view text) {
    for (const char* key : {"PathGirl", "PathEye", "PathHairDown", "PathHairUp", "PathUp", "PathDown", "PathSviter",
                            "PathUkras", "PathAccess", "PathShoes", "PathSumki", "PathPet"}) {
        const std::string used = pirouelle::outfit_path::soundPath(key, text);
        if (!used.empty() && !eng::Resources::isSafePath(used)) std::abort();
        pirouelle::outfit_path::parse(key, text);
    }
    pirouelle::outfit_path::number(text);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    outfitKeys(text);
    if (!eng::Resources::isSafePath(text)) return 0;
    const std::filesystem::path base = "/assets/Resources";
    const std::filesystem::path inside = (base / std::string(text)).lexically_normal();
    const auto rel = inside.lexically_relative(base);
    if (rel.empty() || rel.is_absolute() || *rel.begin() == ".." || text.find('\0') != std::string_view::npos) std::abort();
    for (const auto& part : std::filesystem::path(std::string(text)))
        if (part == ".." || part == ".") std::abort();
    return 0;
}
