#pragma once
// A tiny .mp4 made with libavcodec at test time: one solid colour per picture (0xRRGGBB) and,
// when asked, a 440 Hz tone for the whole length. No video is kept in the repository.

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct TestClip {
    std::vector<std::uint32_t> colours;
    int width = 64;
    int height = 48;
    int framesPerSecond = 10;
    bool tone = true;
};

// Writes the clip to 'path'; false with the reason in 'error'.
bool MakeTestClip(const std::string& path, const TestClip& clip, std::string& error);

}  // namespace testing_support
