#pragma once
// A QOI picture decoded a row at a time, so a picture that is made smaller on the way never exists at
// its full size. Decodes exactly as the reference decoder does, also damaged data.
#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

class QoiRows {
public:
    // Null when the header is not a QOI picture's.
    static std::optional<QoiRows> open(std::vector<unsigned char> bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    // The next row as ARGB8888 words into `row` (width() of them).
    void next(uint32_t* row);

private:
    explicit QoiRows(std::vector<unsigned char> bytes, int w, int h);

    std::vector<unsigned char> bytes_;
    int width_, height_;
    size_t at_ = 14;
    size_t chunksEnd_;
    int run_ = 0;
    uint32_t px_ = 0xff000000;  // ARGB
    uint32_t index_[64] = {};
};

}  // namespace eng
