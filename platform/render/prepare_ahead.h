#pragma once
// What a frame's first draw would prepare (texts searching for their best-fit size, texts rendering),
// shared between helper threads and the calling one, each helper with its own twin of the text system.
// The twins stay from frame to frame, so the fonts they opened stay open.
#include <memory>
#include <vector>

namespace eng {

class Drawable;
class FontFiles;
class TextSystem;

class AheadPreparer {
public:
    AheadPreparer();
    ~AheadPreparer();
    AheadPreparer(const AheadPreparer&) = delete;
    AheadPreparer& operator=(const AheadPreparer&) = delete;

    // Returns when all is prepared; nothing else touches the drawables meanwhile.
    void prepare(const std::vector<Drawable*>& drawables, TextSystem& system, float outputScale);

private:
    const FontFiles* twinsOf_ = nullptr;  // the twins hold it, so no other can take its address
    std::vector<std::unique_ptr<TextSystem>> twins_;
};

}  // namespace eng
