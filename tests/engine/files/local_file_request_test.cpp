// A local file read by its link, waited on like a web request: its bytes on the next frame, or an
// error text that says what went wrong.

#include "engine/files/local_file_request.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/core.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

class LocalFileRequestTest : public testing_support::EngineFixture {};

TEST_F(LocalFileRequestTest, ReadsByPathOrFileLinkOnTheNextFrameAndNamesEachFailure) {
    const std::string bytes("a\0b\xff\n", 5);
    const std::string path = dataDir + "/with space.bin";
    std::ofstream(path, std::ios::binary) << bytes;
    std::filesystem::create_directories(dataDir + "/folder");
    struct Case {
        std::string link;
        std::string data;
        std::string error;  // a part of the error text; empty for none
    };
    const Case cases[] = {
        {path, bytes, ""},
        {"file://" + dataDir + "/with%20space.bin", bytes, ""},
        {"file:///" + path, bytes, ""},
        {dataDir + "/missing.bin", "", "no file at " + dataDir + "/missing.bin"},
        {dataDir + "/folder", "", "is a folder"},
        {"https://example.com/x.bin", "", "is not a local file"},
        {"file://otherhost/x.bin", "", "is not a local file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        LocalFileRequest read = LocalFileRequest::Get(c.link);
        EXPECT_FALSE(read.isDone());
        read.SendWebRequest();
        EXPECT_FALSE(read.isDone()) << "done only once a frame has passed";
        Step();
        ASSERT_TRUE(read.isDone());
        EXPECT_EQ(read.data(), c.data);
        EXPECT_EQ(read.hasError(), !c.error.empty());
        EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
    }
}

}  // namespace
