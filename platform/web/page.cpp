#include "platform/web/page.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page script (index.html) defines Module.saves; a page without it (a bare test page) skips saving.
EM_JS(void, pageSyncSaves, (), { if (Module.saves) Module.saves.sync(); });

// A page without the download (a bare test page) has all its content packed at the start.
EM_JS(float, pageContentShare, (), { return Module.content ? Module.content.share : 1; });
EM_JS(int, pageContentComplete, (), { return Module.content ? Module.content.complete : 1; });

EM_JS(void, pageFitPicture, (int width, int height), { if (Module.fitPicture) Module.fitPicture(width, height); });

EM_JS(void, pageDownload, (const uint8_t* bytes, int size, const char* name, const char* mime), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: UTF8ToString(mime)});
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});


namespace eng::web {

void persistSaves() { pageSyncSaves(); }

void fitPicture(int width, int height) { pageFitPicture(width, height); }

Arrival contentArrival() { return {pageContentComplete() != 0, pageContentShare()}; }

void offerDownload(const std::vector<uint8_t>& bytes, const std::string& fileName, const std::string& mimeType) {
    pageDownload(bytes.data(), int(bytes.size()), fileName.c_str(), mimeType.c_str());
}

}  // namespace eng::web

#else

namespace eng::web {
void persistSaves() {}
void fitPicture(int, int) {}
Arrival contentArrival() { return {}; }
void offerDownload(const std::vector<uint8_t>&, const std::string&, const std::string&) {}
}  // namespace eng::web

#endif
