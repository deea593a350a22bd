// The sample video of the streaming assets: three seconds of colour bands stepping through a
// rainbow at 10 pictures a second, with a tone, small enough to keep beside the assets.

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "support/test_clip.h"

int main(int argc, char** argv) {
    const std::string assets = argc > 1 ? argv[1] : "assets";
    testing_support::TestClip clip;
    clip.width = 160;
    clip.height = 90;
    clip.framesPerSecond = 10;
    const std::uint32_t rainbow[] = {0xd83a3a, 0xe8923a, 0xe8d63a, 0x4ac04a, 0x3a8ad8, 0x6a4ad8};
    for (int i = 0; i < 30; ++i) clip.colours.push_back(rainbow[i / 5]);
    const std::string path = assets + "/StreamingAssets/sample.mp4";
    std::error_code ignored;
    std::filesystem::create_directories(assets + "/StreamingAssets", ignored);
    std::string error;
    if (!testing_support::MakeTestClip(path, clip, error)) {
        std::cerr << path << ": FAILED: " << error << '\n';
        return 1;
    }
    std::cout << path << ": written\n";
    return 0;
}
