// A save killed part-way leaves the old file or the new one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/temp_folder.h"
#include "engine/editor/atomic_write.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(AtomicWriteTest, AKillDuringSavesLeavesTheOldOrTheNewContentNeverATornOne) {
    engine::TempFolder temp("atomic-write-test");
    std::string path = temp.File("scene.json");
    // The two contents differ in length as well as letter, 4 MiB of 'a' against 3 MiB of 'b', so a
    // cut-off save or a mix of both equals neither.
    const std::string a(4 << 20, 'a'), b(3 << 20, 'b');
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(path, a, &error)) << error;
    for (int round = 0; round < 4; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string e;
            // The child stays in this loop until the signal ends it, so it cannot return into the
            // test runner. It begins with b, since the file already holds a.
            for (int i = 0;; ++i) engine::WriteFileAtomically(path, i % 2 ? a : b, &e);
        }
        // The wait grows by round, 20, 35, 50 and 65 ms, so the kills land at different points of
        // a save.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 15 * round));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child's end makes sure no writer is left when the file is read.
        waitpid(child, &status, 0);
        std::string now = ReadAll(path);
        EXPECT_TRUE(now == a || now == b) << "torn file of " << now.size() << " bytes";
    }
}

TEST(AtomicWriteTest, AnUnwritableFolderIsReportedAndNothingIsWritten) {
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically("/nonexistent-folder/x.json", "{}", &error));
    EXPECT_NE(error.find("/nonexistent-folder/x.json"), std::string::npos) << error;
}

}  // namespace
