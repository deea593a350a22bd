#pragma once
// A PNG read back the way any viewer would, for tests that photograph frames.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct Rgb {
    int r, g, b;
};

class PngImage {
public:
    // Nothing when the file is missing or not a picture.
    static std::optional<PngImage> Read(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixel at x, y (top left origin); nothing outside the picture.
    std::optional<Rgb> At(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;  // top row first
};

// One pixel of the PNG at 'path', read afresh; nothing when unreadable or outside.
std::optional<Rgb> PngPixel(const std::string& path, int x, int y);

}  // namespace testing_support
