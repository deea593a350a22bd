// The developer tools run in batch over files: arguments, failures that leave the file alone.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/core.h"
#include "engine/core/temp_folder.h"
#include "engine/editor/batch_runner.h"
#include "support/engine_fixture.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Gives each test a fresh one-camera scene file and silences the log echo, as several tests
// provoke errors on purpose. The echo is a global switch, so TearDown must turn it on again for
// later tests.
class BatchRunnerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        path = temp.File("cam.json");
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // run opens the file.
        std::ofstream(path) << original;
        engine::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // Parses and runs in one call, the way a command line would. Arguments that do not parse give
    // code 2 with the parser's error as the output; otherwise the code and the printed text are
    // those of RunBatch. A test can thus check both kinds of failure through the same two values.
    int Run(std::vector<std::string> args, std::string* out = nullptr) {
        std::string error;
        auto parsed = engine::ParseBatchArgs(args, &error);
        if (!parsed) {
            if (out) *out = error;
            return 2;
        }
        std::ostringstream s;
        int code = engine::RunBatch(*parsed, s);
        if (out) *out = s.str();
        return code;
    }
    engine::TempFolder temp{"batch-test"};
    std::string path;
    // Rig has no component of its own and its child Cam holds the Camera, so the tests can tell a
    // wrong path from a right path that lacks the component.
    const std::string original =
        R"({"objects": [{"id": 1, "name": "Rig", "children": [{"id": 2, "name": "Cam", "components": [{"type": "Camera", "fields": {"depth": 1}}]}]}]})";
};

TEST_F(BatchRunnerTest, SetsAFieldWritesTheFileAndPrintsIt) {
    std::string out;
    EXPECT_EQ(Run({"--tool", path, "--object", "Rig/Cam", "--set", "Camera.depth=4", "--print", "Camera.depth"}, &out), 0)
        << out;
    EXPECT_NE(out.find("Camera.depth = 4"), std::string::npos) << out;
    EXPECT_NE(out.find("1 object(s) changed"), std::string::npos) << out;
    EXPECT_NE(ReadAll(path).find("\"depth\": 4"), std::string::npos);
    // Again with the same value: nothing to write.
    std::string before = ReadAll(path);
    EXPECT_EQ(Run({"--tool", path, "--object", "Rig/Cam", "--set", "Camera.depth=4"}, &out), 0) << out;
    EXPECT_NE(out.find("unchanged, not written"), std::string::npos) << out;
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(BatchRunnerTest, AComponentAddedForTheRunGoesAgainUnlessKept) {
    std::string out;
    // Without --keep the added component is gone before the file would be written, so the bytes
    // match the original; the second run differs by that flag alone.
    EXPECT_EQ(Run({"--tool", path, "--object", "Rig", "--add", "LensFlare"}, &out), 0) << out;
    EXPECT_EQ(ReadAll(path), original);
    EXPECT_EQ(Run({"--tool", path, "--object", "Rig", "--add", "LensFlare", "--keep"}, &out), 0) << out;
    EXPECT_NE(ReadAll(path).find("\"LensFlare\""), std::string::npos);
}

// Code 2 goes with malformed arguments and unknown component or command names, code 1 with an
// object, component or field that is not there or a value of the wrong type.
TEST_F(BatchRunnerTest, BadInputIsReportedAndTheFileStaysByteIdentical) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    } cases[] = {
        {{"--set", "NoSuchComponent.x=1"}, 2, "unknown component 'NoSuchComponent'"},
        {{"--run", "Camera.NoSuchCommand"}, 2, "has no command 'NoSuchCommand'"},
        {{"--set", "Camera.depth={"}, 2, "not JSON"},
        {{"--set", "Camera.depth"}, 2, "COMPONENT.FIELD=JSON"},
        {{"--object", "Rig/Nope", "--set", "Camera.depth=2"}, 1, "no object at 'Rig/Nope'"},
        {{"--object", "Rig/Cam", "--set", "Camera.dept=2"}, 1, "has no field 'dept'"},
        {{"--object", "Rig/Cam", "--set", "Camera.depth=\"deep\""}, 1, "bad value"},
        {{"--object", "Rig", "--set", "Camera.depth=2"}, 1, "no Camera"},
        {{"--bogus"}, 2, "unknown argument"},
        {{"--object", "Rig/Cam", "--print", "Camera.nothing"}, 1, "Camera.nothing: no such field"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--tool", path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string out;
        EXPECT_EQ(Run(args, &out), c.code) << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        // As each case must leave the file untouched, the next one starts from the same text and
        // the cases do not depend on their order.
        EXPECT_EQ(ReadAll(path), original);
    }
    std::string broken = temp.File("broken.json");
    std::ofstream(broken) << "{\"objects\": [";
    std::string out;
    // One bad file makes the whole run return 1, even though the other file is changed and
    // written.
    EXPECT_EQ(Run({"--tool", broken, path, "--object", "Rig/Cam", "--set", "Camera.depth=3"}, &out), 1);
    EXPECT_NE(out.find(broken + ":1:"), std::string::npos) << out;
    EXPECT_EQ(ReadAll(broken), "{\"objects\": [");
    // The good file of the same run still goes through.
    EXPECT_NE(ReadAll(path).find("\"depth\": 3"), std::string::npos);
}

}  // namespace
