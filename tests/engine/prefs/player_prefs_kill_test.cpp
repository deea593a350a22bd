// A writer process is killed with SIGKILL at random moments; what it reported saved must survive,
// and the file must stay sound.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "tests/engine/prefs/scratch_folder.h"

#ifndef PREFS_KILL_WRITER
#define PREFS_KILL_WRITER ""
#endif

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

constexpr int kRounds = 20;

struct Writer {
    pid_t pid = -1;
    int reports = -1;  // read end of the pipe the writer reports saved iterations on
};

Writer StartWriter(const std::string& dir) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    // Built before fork: the child only execs.
    const std::string program = PREFS_KILL_WRITER;
    const std::string fd = std::to_string(fds[1]);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        execl(program.c_str(), program.c_str(), dir.c_str(), fd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return {};
    }
    return {pid, fds[0]};
}

// The last complete report; -1 when there was none. The writer is dead, so this reads to the end.
int32_t LastReport(int fd) {
    int32_t last = -1;
    char buffer[4096];
    std::string pending;
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        pending.append(buffer, static_cast<size_t>(n));
        while (pending.size() >= sizeof last) {
            std::memcpy(&last, pending.data(), sizeof last);
            pending.erase(0, sizeof last);
        }
    }
    return last;
}

// Waits up to 'timeoutMs' for the writer's first report; -1 when none came. A slow start (a loaded
// machine, a sanitizer build) must not turn every round into a kill before the first save.
int32_t FirstReport(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    int32_t first = -1;
    if (poll(&p, 1, timeoutMs) == 1 && read(fd, &first, sizeof first) == static_cast<ssize_t>(sizeof first))
        return first;
    return -1;
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        result = std::string("cannot open: ") + sqlite3_errmsg(db);
    } else {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        while (check && sqlite3_step(check) == SQLITE_ROW)
            result += reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (!check) result = std::string("cannot check: ") + sqlite3_errmsg(db);
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return result;
}

// The number in "Car<n>", -1 when the key is missing.
int CarNumber(const std::string& car) {
    if (car.empty()) return -1;
    int n = -2;
    if (!car.starts_with("Car")) return -2;
    auto [end, ec] = std::from_chars(car.data() + 3, car.data() + car.size(), n);
    return (ec == std::errc() && end == car.data() + car.size()) ? n : -2;
}

TEST(PlayerPrefsKillTest, EverySaveReportedBeforeSigkillSurvives) {
    ASSERT_TRUE(std::filesystem::exists(PREFS_KILL_WRITER)) << "writer program missing: '" << PREFS_KILL_WRITER << "'";
    ScratchFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string file = folder.File("prefs.sqlite");

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(5, 60);

    int32_t saved = -1;  // the highest iteration any writer reported saved
    int lastCar = -1;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Writer writer = StartWriter(folder.Path());
        ASSERT_GT(writer.pid, 0);
        // Most rounds kill mid-write after the first save; every fourth kills at a random moment
        // from the start, which may fall before the file exists.
        const int32_t first = round % 4 == 0 ? -1 : FirstReport(writer.reports, 10000);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(writer.pid, SIGKILL);
        int status = 0;
        waitpid(writer.pid, &status, 0);
        const int32_t reported = std::max(first, LastReport(writer.reports));
        close(writer.reports);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself with status " << status;
        if (reported >= 0) {
            EXPECT_GE(reported, saved);
            saved = reported;
        }

        if (!std::filesystem::exists(file)) {  // killed before it made the file
            EXPECT_EQ(saved, -1);
            continue;
        }
        ASSERT_EQ(IntegrityCheck(file), "ok");

        LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(folder.Path()));
        const int coin = PlayerPrefs::GetInt("Coin", -1);
        const int level = PlayerPrefs::GetInt("NowLevel", -1);
        const std::string carText = PlayerPrefs::GetString("NowCar");
        const int car = CarNumber(carText);
        PlayerPrefs::Close();
        EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);

        // An iteration writes Coin, NowLevel, NowCar in that order and the next writer resumes after
        // the last NowCar, so a kill leaves the three at most one iteration apart, in that order.
        ASSERT_NE(car, -2) << "NowCar reads '" << carText << "'";
        EXPECT_GE(car, saved);
        EXPECT_GE(car, lastCar) << "a later writer lost progress";
        EXPECT_LE(car, level);
        EXPECT_LE(level, coin);
        EXPECT_LE(coin, car + 1) << "coin " << coin << " level " << level << " car " << car;
        lastCar = car;
    }
    EXPECT_GT(saved, 0) << "no writer got through a save, so nothing was tested";
}

}  // namespace
