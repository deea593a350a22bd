/*
 * Exercises the disk cache for promotion resources together with the loader that fills it. Bytes
 * go to a loader's SetData, which compares the digest and stores them through PromotCache under
 * the name from GetCacheFileName; GetSprite then decodes them into a texture. The pictures are
 * encoded in memory, so no test sends a request. The cache lies inside the fixture's data folder,
 * which lets the tests check the files on disk as well as the returned values.
 */
#include "promotion/data/promot_cache.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <utime.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/crypto/hashes.h"
#include "engine/files/files.h"
#include "promotion/data/promot_resource_info_loader.h"
#include "support/engine_fixture.h"

namespace {
using namespace PromotSystem;
using State = PromotResourceInfoLoaderState;
namespace fs = std::filesystem;

// The encoder takes a plain function pointer, so the lambda captures nothing and reaches the
// output string through the context argument. Rows are packed RGBA, hence a stride of w * 4.
std::string Png(int w, int h) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4, 200);
    std::string out;
    stbi_write_png_to_func([](void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
                           &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

// An empty md5 means that the loader has no digest to compare; the cases below use it to get any
// bytes accepted.
PromotResponseResourceInfo Resource(PromotResourceType type, std::string id, std::string name, std::string md5 = "") {
    PromotResponseResourceInfo r;
    r.resource_type = type;
    r.resource_id = std::move(id);
    r.name = std::move(name);
    r.md5 = std::move(md5);
    // Built from the member because the parameter has been moved from by now.
    r.url = "https://cdn.test/" + r.name;
    return r;
}

class PromotCacheTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // Returns the regular files at any depth as paths relative to root. They are sorted because
    // directory iteration has no defined order. Folders are left out, and a missing root throws.
    std::vector<std::string> FilesUnder(const std::string& root) {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file()) found.push_back(fs::relative(entry.path(), root).string());
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(PromotCacheTest, TheFolderIsChosenPerPlatformAndFileNamesFollowTheResource) {
    // With the flag set, a path is cut at its Android folder and the cache goes to the storage
    // root above it. The next path has no such folder and keeps its own place.
    EXPECT_EQ(PromotCache::SharedCacheDir("/storage/emulated/0/Android/data/com.x/cache", true), "/storage/emulated/0/cachePromot/");
    EXPECT_EQ(PromotCache::SharedCacheDir("/data/user/0/com.x/cache", true), "/data/user/0/com.x/cache/cachePromot/");
    // Here the path does contain Android, but the flag is false, so nothing is cut.
    EXPECT_EQ(PromotCache::SharedCacheDir("/var/Android/cache", false), "/var/Android/cache/cachePromot/");
    EXPECT_EQ(PromotCache::CachesDir(), dataDir + "/cache/cachePromot/");
    EXPECT_EQ(PromotCache::SelfCacheDir(), dataDir + "/cache/");
    // Nothing has been saved in this test, yet the folder is already there.
    EXPECT_TRUE(engine::Files::IsFolder(PromotCache::CachesDir()));

    // The cache name is the number of the type, an underscore, the id, and the extension of the
    // resource's name: Icon is 0 and id 37 with icon37.png gives 0_37.png.
    EXPECT_EQ(Resource(PromotResourceType::Icon, "37", "icon37.png").GetCacheFileName(), "0_37.png");
    EXPECT_EQ(Resource(PromotResourceType::ShortVideo, "9", "clip.mp4").GetCacheFileName(), "4_9.mp4");
    // Without an id the whole resource name takes its place. Without a name there is no cache
    // name, even when an id is given.
    EXPECT_EQ(Resource(PromotResourceType::Icon, "", "logo.png").GetCacheFileName(), "0_logo.png");
    EXPECT_EQ(Resource(PromotResourceType::Icon, "5", "").GetCacheFileName(), "");
}

TEST_F(PromotCacheTest, OnlyPlainNamesAreWrittenAndNothingLeavesTheFolder) {
    for (const char* name : {"../x", "../../escape.png", "/tmp/abs.png", "a/b.png", "..", "a\\b", "", std::string("a\x01", 2).c_str()}) {
        // A refusal shows as an empty path, and asking to overwrite does not lift it.
        EXPECT_EQ(PromotCache::SaveFileToCachesDir(name, "bytes", true), "") << name;
        EXPECT_FALSE(PromotCache::CheckCachesDirFileExit(name)) << name;
    }
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_1.png", "first", false), PromotCache::CachesDir() + "0_1.png");
    // Without overwriting, the old file stays but its path is still returned. A path in return
    // therefore means that the file exists, not that these bytes were written.
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_1.png", "second", false), PromotCache::CachesDir() + "0_1.png");
    std::string kept;
    ASSERT_TRUE(engine::Files::Read(PromotCache::CachesDir() + "0_1.png", kept));
    EXPECT_EQ(kept, "first");
    PromotCache::SaveFileToCachesDir("0_1.png", "third", true);
    ASSERT_TRUE(engine::Files::Read(PromotCache::CachesDir() + "0_1.png", kept));
    EXPECT_EQ(kept, "third");
    // Three saves under one name leave one file below cache/, so a name such as ../x has not
    // landed beside the cache folder either. Calling rfind with position 0 tests for a prefix.
    auto files = FilesUnder(dataDir);
    EXPECT_EQ(std::count_if(files.begin(), files.end(), [](const std::string& f) { return f.rfind("cache/", 0) == 0; }), 1)
        << ::testing::PrintToString(files);
}

TEST_F(PromotCacheTest, TrimmingKeepsTheNewestLibraryFilesOnly) {
    const std::string& dir = PromotCache::CachesDir();
    // Backdates each file by age seconds from a fixed moment, so the order by time does not depend
    // on how fast the files are written.
    auto make = [&](const std::string& name, long age) {
        ASSERT_TRUE(engine::Files::WriteAtomically(dir + name, "x"));
        utimbuf times{1700000000 - age, 1700000000 - age};
        ::utime((dir + name).c_str(), &times);
    };
    // Ages run from 0 to 110 seconds, which makes 4_11.mp4 the oldest video and 4_10.mp4 the next.
    for (int i = 0; i < 12; ++i) make("4_" + std::to_string(i) + ".mp4", i * 10);
    make("45.png", 0);
    make("0_1.png", 5);
    make("notes.txt", 1000);
    // A limit of zero removes nothing: 12 videos and 3 other files make 15.
    PromotCache::ClaimCachesDirFiles(0, 0);
    EXPECT_EQ(FilesUnder(dir).size(), 15u);
    // The first limit counts videos and the second images. Twelve videos shrink to ten and the
    // single library image fits its limit, so 13 files remain. The oldest file of all, notes.txt,
    // stays because its name is not of the library's form.
    PromotCache::ClaimCachesDirFiles(10, 1);
    auto left = FilesUnder(dir);
    EXPECT_EQ(left.size(), 13u) << ::testing::PrintToString(left);
    EXPECT_FALSE(engine::Files::Exists(dir + "4_10.mp4"));
    EXPECT_FALSE(engine::Files::Exists(dir + "4_11.mp4"));
    EXPECT_TRUE(engine::Files::Exists(dir + "4_9.mp4"));
    EXPECT_TRUE(engine::Files::Exists(dir + "45.png"));   // not a library name: untouched
    EXPECT_TRUE(engine::Files::Exists(dir + "notes.txt"));
    EXPECT_TRUE(engine::Files::Exists(dir + "0_1.png"));  // the only library image
}

TEST_F(PromotCacheTest, DownloadsAreCheckedCachedAndDecoded) {
    std::string png = Png(8, 4);
    std::string md5 = engine::Hashes::Md5Hex(png);
    std::string upper = md5;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    // A digest has to match in lower-case hex, and an empty one skips the comparison. Null bytes
    // stand for a download that failed.
    struct Case {
        const char* name;
        std::string md5;
        const std::string* bytes;
        State expected;
    } cases[] = {
        {"right md5", md5, &png, State::Success},
        {"no md5", "", &png, State::Success},
        {"wrong md5", std::string(32, '0'), &png, State::Failed},
        {"upper-case md5", upper, &png, State::Failed},
        {"no bytes", md5, nullptr, State::Failed},
    };
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new id for each case gives it a cache name of its own, so a file stored by one case
        // cannot satisfy the existence check of another.
        PromotResourceInfoLoader loader(Resource(PromotResourceType::Icon, std::to_string(++id), "i.png", c.md5));
        loader.SetData(c.bytes);
        EXPECT_EQ(loader.state, c.expected);
        EXPECT_EQ(PromotCache::CheckCachesDirFileExit(loader.resourceInfo.GetCacheFileName()), c.expected == State::Success);
        if (c.expected == State::Success) {
            auto sprite = loader.GetSprite();
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->texture->width, 8);
            EXPECT_EQ(sprite->texture->height, 4);
            EXPECT_EQ(loader.GetSprite(), sprite);  // decoded once
            EXPECT_EQ(loader.GetFilePath(), PromotCache::CachesDir() + loader.resourceInfo.GetCacheFileName());
        } else {
            EXPECT_EQ(loader.GetSprite(), nullptr);
        }
    }

    // A JPEG decodes the same way.
    {
        // JPEG has no alpha, so there are three bytes per pixel; the last argument of the encoder
        // is the quality.
        std::vector<unsigned char> rgb(6 * 3 * 3, 90);
        std::string jpeg;
        stbi_write_jpg_to_func([](void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
                               &jpeg, 6, 3, 3, rgb.data(), 90);
        PromotResourceInfoLoader loader(Resource(PromotResourceType::FullScreenHouseAd, "j", "photo.jpg"));
        loader.SetData(&jpeg);
        auto sprite = loader.GetSprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->texture->width, 6);
        EXPECT_EQ(sprite->texture->height, 3);
    }

    // None of these carries a digest, so SetData accepts and the fault only shows in decoding:
    // half a PNG, a picture 4097 pixels wide, and plain text. The state then drops from Success to
    // Failed inside GetSprite, so Success before that call says only that the bytes were taken.
    std::string corrupt = png.substr(0, png.size() / 2);
    std::string huge = Png(4097, 1);
    std::string text = "hello, not a picture";
    for (const std::string* bytes : {&corrupt, &huge, &text}) {
        PromotResourceInfoLoader loader(Resource(PromotResourceType::Icon, std::to_string(++id), "p.png"));
        loader.SetData(bytes);
        ASSERT_EQ(loader.state, State::Success);
        EXPECT_EQ(loader.GetSprite(), nullptr);
        EXPECT_EQ(loader.state, State::Failed);
    }

    // Same id, other address: one resource.
    std::vector<PromotResourceInfoLoader> list;
    PromotResourceInfoLoader a(Resource(PromotResourceType::Icon, "7", "a.png"));
    PromotResponseResourceInfo other = a.resourceInfo;
    other.url = "https://elsewhere.test/a.png";
    EXPECT_TRUE(PromotResourceInfoLoader::AddWithCheck(list, a));
    EXPECT_FALSE(PromotResourceInfoLoader::AddWithCheck(list, PromotResourceInfoLoader(other)));
    // Removal matches by the same rule as adding, so a loader built from the other address takes
    // out the stored one.
    EXPECT_TRUE(PromotResourceInfoLoader::RemoveWithCheck(list, PromotResourceInfoLoader(other)));
    EXPECT_TRUE(list.empty());
}

TEST_F(PromotCacheTest, AVideoThatCannotBeStoredFailsAndAPictureStillShows) {
    // The cache folder gone and a plain file in its place: every write fails, even as root.
    std::string dir = PromotCache::CachesDir();
    fs::remove_all(dir);
    // The folder path ends in a slash, which has to go before the path can name a plain file.
    ASSERT_TRUE(engine::Files::WriteAtomically(dir.substr(0, dir.size() - 1), "in the way"));
    std::string bytes = "video bytes";
    PromotResourceInfoLoader video(Resource(PromotResourceType::ShortVideo, "4", "w.mp4"));
    video.SetData(&bytes);
    EXPECT_EQ(video.state, State::Failed);
    std::string png = Png(2, 2);
    PromotResourceInfoLoader picture(Resource(PromotResourceType::Icon, "5", "p.png"));
    picture.SetData(&png);
    // The same failed write counts differently by type: the video fails, while the picture keeps
    // Success and is decoded from the bytes it was given.
    EXPECT_EQ(picture.state, State::Success);
    EXPECT_NE(picture.GetSprite(), nullptr);
}

}  // namespace
