/*
 * Runs real requests against a local test server and follows each reply through the loader to the
 * cache and the sprite. Download steps the engine until the request ends, then gives the loader
 * the reply or null. The cases vary the digest, size, status and name, and check the loader's
 * state apart from whether a file was stored.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "engine/crypto/hashes.h"
#include "engine/net/web_request.h"
#include "promotion/data/promot_cache.h"
#include "promotion/data/promot_resource_info_loader.h"
#include "promotion/net/server_settings.h"
#include "support/engine_fixture.h"
#include "support/promotion_test_server.h"

namespace {
using namespace PromotSystem;
using State = PromotResourceInfoLoaderState;
using testing_support::ServedReply;

// Sixteen transparent black pixels; the final 16 is the row length in bytes, 4 pixels of 4 bytes.
std::string Png() {
    unsigned char rgba[4 * 4 * 4] = {};
    std::string out;
    stbi_write_png_to_func([](void* c, void* d, int n) { static_cast<std::string*>(c)->append(static_cast<char*>(d), n); }, &out,
                           4, 4, 4, rgba, 16);
    return out;
}

class ResourceDownloadTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // Downloads the resource as the hub will, and hands the outcome to its loader.
    void Download(PromotResourceInfoLoader& loader, engine::HttpOptions options) {
        auto request = engine::WebRequest::Get(loader.resourceInfo.url, options);
        (void)request.SendWebRequest();
        // The wait is limited to ten seconds, so a request that never ends fails the assertion
        // below instead of hanging the run.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request.isDone() && std::chrono::steady_clock::now() < until) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(request.isDone());
        // An error is passed on as null, so the body of a 403 reply never reaches the loader as a
        // picture. The pointer refers to text owned by the request, which is still alive during
        // this call.
        loader.SetData(request.hasError() ? nullptr : &request.text());
    }
    testing_support::PromotionTestServer server;
};

TEST_F(ResourceDownloadTest, DownloadedPicturesAreCheckedStoredAndShownWhateverTheServerDoes) {
    std::string png = Png();
    std::string md5 = engine::Hashes::Md5Hex(png);
    server.ServeFile("icon.png", ServedReply::Text(png));
    server.ServeFile("big.png", ServedReply::Text(std::string(3000, 'x')));
    server.ServeFile("expired.png", ServedReply::Text("<Error><Code>AccessDenied</Code><Expires>2020</Expires></Error>", 403));
    engine::HttpOptions options = ServerSettings::Current().http;
    // Only this copy of the options is changed. The 3000 bytes of big.png exceed the limit, so
    // that download ends in an error.
    options.maxReplyBytes = 2048;
    struct Case {
        const char* name;
        const char* id;
        const char* file;
        std::string md5;
        State expected;
        bool cached;
    } cases[] = {
        {"good", "1", "icon.png", md5, State::Success, true},
        {"wrong digest", "2", "icon.png", std::string(32, 'a'), State::Failed, false},
        {"oversized", "3", "big.png", "", State::Failed, false},
        {"403 with Expires", "4", "expired.png", "", State::Failed, false},
        {"../ in the name", "", "icon.png", md5, State::Success, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PromotResponseResourceInfo resource;
        resource.resource_id = c.id;
        // With an empty id the cache name is built from the resource name, which brings the parent
        // steps into it. In the other cases the id is used and pic.png gives only the extension.
        resource.name = std::string(c.id).empty() ? "../../outside.png" : "pic.png";
        resource.md5 = c.md5;
        resource.url = server.FileUrl(c.file);
        PromotResourceInfoLoader loader(resource);
        Download(loader, options);
        EXPECT_EQ(loader.state, c.expected);
        // Success does not imply a stored file: the last case has no cache path, yet its sprite is
        // still decoded.
        EXPECT_EQ(!loader.GetCachesDirFilePath().empty(), c.cached);
        if (c.expected == State::Success) {
            EXPECT_NE(loader.GetSprite(), nullptr);
        }
    }
    // The cache folder lies two levels below the data folder, so these are the places two steps
    // and one step up from it.
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/outside.png"));
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/cache/outside.png"));
}

}  // namespace
