/*
 * Exercises PlayerPrefs, a typed key-value store that answers from memory and writes its changes
 * to an SQLite file. The fixture opens it in a scratch folder; tests change it through static
 * calls, then reopen it or look through a second connection to tell what reached the file from
 * what this run only remembers. Further tests lock, close or damage the store and check both the
 * values and the number of logged messages. The store is shared by the whole process, so TearDown
 * closes it after each test.
 */
#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/prefs/scratch_folder.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;
namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged. A missing file reads as an empty string, which the damage
// test relies on when there is no journal.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on the file directly, as another program (or a damaged disk) would.
void RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // Opening creates the file when it is missing, which the damage cases that build their own
    // tables depend on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    // SQLite allocated the message, so SQLite must free it; passing null does nothing.
    sqlite3_free(error);
    sqlite3_close(db);
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Many tests provoke errors on purpose; TearDown turns the echo back on.
        engine::Log::SetEchoToStderr(false);
        ASSERT_FALSE(folder_.Path().empty());
        ASSERT_TRUE(PlayerPrefs::Open(folder_.Path()));
    }
    void TearDown() override {
        // Runs before folder_ is destroyed, so the database is closed before its folder goes away.
        PlayerPrefs::Close();
        engine::Log::SetEchoToStderr(true);
    }
    // Values read after this come from the file, not from what this run remembers.
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(folder_.Path()));
    }
    std::string DbFile() const { return folder_.File("prefs.sqlite"); }

    ScratchFolder folder_;
};

TEST_F(PlayerPrefsTest, OpenCreatesTheFolderAndTheFile) {
    const std::string nested = folder_.File("a/b/c");
    // SetUp has already opened another store, so this also covers switching directly from one to
    // the next. None of the three folder levels exists yet.
    ASSERT_TRUE(PlayerPrefs::Open(nested));
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::Path(), (fs::path(nested) / "prefs.sqlite").string());
    EXPECT_TRUE(fs::is_regular_file(PlayerPrefs::Path()));
}

TEST_F(PlayerPrefsTest, IntsRoundTripThroughTheFile) {
    const std::vector<int> values = {std::numeric_limits<int>::min(), -1, 0, 1, 42, std::numeric_limits<int>::max()};
    for (size_t i = 0; i < values.size(); ++i) PlayerPrefs::SetInt("int" + std::to_string(i), values[i]);
    Reopen();
    // The default of 7 is not among the values, so a lost key cannot pass for a stored one.
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i), 7), values[i]);
}

TEST_F(PlayerPrefsTest, FloatsRoundTripBitForBit) {
    using F = std::numeric_limits<float>;
    const std::vector<float> values = {0.1f, -0.0f, 1234.5678f, F::min(), F::denorm_min(), F::max(), -F::max(),
                                       F::infinity(), -F::infinity(), F::quiet_NaN()};
    for (size_t i = 0; i < values.size(); ++i) PlayerPrefs::SetFloat("float" + std::to_string(i), values[i]);
    Reopen();
    for (size_t i = 0; i < values.size(); ++i) {
        const float read = PlayerPrefs::GetFloat("float" + std::to_string(i), 7.0f);
        // NaN never equals itself, and SQLite turns a NaN bound as a real number into NULL, so it
        // gets its own check. The others are compared by bits because -0.0 == 0.0 would hide a
        // lost sign.
        if (std::isnan(values[i]))
            EXPECT_TRUE(std::isnan(read)) << read;
        else
            EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(values[i])) << values[i] << " read " << read;
    }
}

TEST_F(PlayerPrefsTest, StringsKeepEveryByte) {
    // The string with nul bytes is given its length of 11, since building it from the literal
    // alone would stop at the first nul. The long one is far larger than a database page.
    const std::vector<std::string> values = {
        "",
        "Car3",
        "it's \"quoted\" `and` \\escaped\\",
        std::string("nul\0inside\0", 11),
        "\xff\xfe\x80 not UTF-8",
        "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87 \xf0\x9f\x9a\x93",
        std::string(200000, 'x'),
    };
    for (size_t i = 0; i < values.size(); ++i) PlayerPrefs::SetString("string" + std::to_string(i), values[i]);
    Reopen();
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string key = "string" + std::to_string(i);
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        // The default differs from the empty string, so a stored empty value is told apart from a
        // missing key.
        EXPECT_EQ(PlayerPrefs::GetString(key, "default"), values[i]) << key;
    }
}

TEST_F(PlayerPrefsTest, KeysWithOddCharactersStayDistinct) {
    // Pairs that careless handling would merge: "a" and "a\0b" if keys were cut at a nul, "Spaced"
    // and "spaced" if case were ignored, " spaced " and "spaced" if keys were trimmed. The quotes
    // and SQL marks would break a statement built by pasting keys in.
    const std::vector<std::string> keys = {
        "it's", "\"", "'; DROP TABLE prefs; --", "?1", "%_*", "", " spaced ", "Spaced", "spaced",
        "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87", "a", std::string("a\0b", 3),
    };
    for (size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetInt(keys[i], static_cast<int>(i) + 100);
    Reopen();
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(PlayerPrefs::GetInt(keys[i], -1), static_cast<int>(i) + 100) << i;
    EXPECT_FALSE(PlayerPrefs::HasKey(" spaced"));
}

TEST_F(PlayerPrefsTest, ReadingAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 1.5f);
    PlayerPrefs::SetString("string", "5");
    // The first pass reads values as they were set, the second as they were loaded from the file;
    // the Reopen at the end of the loop separates them.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as set" : "after reopening");
        EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("string", -1.0f), -1.0f);
        EXPECT_TRUE(PlayerPrefs::HasKey("int") && PlayerPrefs::HasKey("float") && PlayerPrefs::HasKey("string"));
        Reopen();
    }
}

TEST_F(PlayerPrefsTest, SettingAnotherTypeReplacesTheValue) {
    PlayerPrefs::SetInt("Level", 5);
    PlayerPrefs::SetString("Level", "five");
    Reopen();
    // The integer must be gone, not merely hidden behind the string, even after loading from the
    // file.
    EXPECT_EQ(PlayerPrefs::GetInt("Level", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Level"), "five");
}

TEST_F(PlayerPrefsTest, DeletesReachTheFile) {
    LogCapture log;
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 2.0f);
    PlayerPrefs::SetString("c", "3");
    PlayerPrefs::DeleteKey("b");
    // Deleting an unknown key is quiet; the count of warnings at the end includes it.
    PlayerPrefs::DeleteKey("never set");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetFloat("b", 9.0f), 9.0f);
    Reopen();
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a") || PlayerPrefs::HasKey("c"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a") || PlayerPrefs::HasKey("c"));
    // Shows that DeleteAll leaves a store that still accepts writes.
    PlayerPrefs::SetInt("a", 4);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
}

TEST_F(PlayerPrefsTest, SaveLeavesEverythingInTheMainFile) {
    PlayerPrefs::SetInt("Coin", 250);
    PlayerPrefs::SetString("NowCar", "Car2");
    PlayerPrefs::Save();
    // Without its journal the main file alone must hold what was saved.
    ScratchFolder copy;
    // Copied while the store is still open. Closing the last connection makes SQLite move the
    // journal into the main file, which would hide a Save that did nothing.
    fs::copy_file(DbFile(), copy.File("prefs.sqlite"));
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(copy.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 250);
    EXPECT_EQ(PlayerPrefs::GetString("NowCar"), "Car2");
}

TEST_F(PlayerPrefsTest, FailedWriteIsLoggedWithTheKeyAndKeptForThisRun) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DbFile().c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, so the store's next write fails while this
    // transaction is open.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        PlayerPrefs::SetInt("LockedKey", 7);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "LockedKey")) << (log.Lines().empty() ? "" : log.Lines()[0].text);
        EXPECT_EQ(PlayerPrefs::GetInt("LockedKey"), 7);
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // With the lock released the same key can be written again, and the reopening shows that it
    // reached the file.
    PlayerPrefs::SetInt("LockedKey", 8);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("LockedKey"), 8);
}

TEST_F(PlayerPrefsTest, UnreadableRowsAreSkippedAndCanBeOverwritten) {
    PlayerPrefs::SetInt("Good", 1);
    PlayerPrefs::Close();
    // The middle column is the type: 0 for int, 1 for float, 2 for string. Each row breaks its
    // type: text under an int, 2^40, which does not fit 32 bits, 1e300, beyond the largest float
    // of about 3.4e38, a number under a string, and a type that is not known.
    RunSql(DbFile(),
           "INSERT INTO prefs VALUES ('TextAsInt', 0, 'seven');"
           "INSERT INTO prefs VALUES ('HugeInt', 0, 1099511627776);"
           "INSERT INTO prefs VALUES ('HugeFloat', 1, 1e300);"
           "INSERT INTO prefs VALUES ('NumberAsString', 2, 3);"
           "INSERT INTO prefs VALUES ('UnknownType', 9, 1);");
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(folder_.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("Good"), 1);
    for (const char* key : {"TextAsInt", "HugeInt", "HugeFloat", "NumberAsString", "UnknownType"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("'") + key + "'")) << key;
    }
    PlayerPrefs::SetInt("TextAsInt", 3);
    // The key was skipped on loading, so HasKey denies it, yet the delete must still remove its
    // row from the file.
    PlayerPrefs::DeleteKey("UnknownType");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("TextAsInt"), 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // HugeInt, HugeFloat and NumberAsString remain because skipping a row does not delete it, so
    // each opening warns about it again.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5 + 3);  // the first open's five, the three still left
}

TEST_F(PlayerPrefsTest, WithoutAnOpenStoreValuesLiveInMemoryAndOneWarningSaysSo) {
    PlayerPrefs::SetInt("InFile", 1);
    PlayerPrefs::Close();
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::Path(), "");
    // Closing forgets the values loaded from the file.
    EXPECT_FALSE(PlayerPrefs::HasKey("InFile"));
    PlayerPrefs::SetInt("Coin", 3);
    PlayerPrefs::SetString("NowCar", "Car1");
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("NowCar"), "Car1");
    PlayerPrefs::DeleteKey("Coin");
    EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
    PlayerPrefs::Save();
    PlayerPrefs::DeleteAll();
    // One warning covers all the calls made since the store was closed, not one for each.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    ASSERT_TRUE(PlayerPrefs::Open(folder_.Path()));
    // DeleteAll on the closed store cleared only memory. Opening then drops the in-memory values
    // instead of merging them into the file.
    EXPECT_EQ(PlayerPrefs::GetInt("InFile"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("NowCar"));
}

// What another reader of the file (or the next run after a kill) finds under 'key', or "-" for none.
std::string StoredText(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    // A separate read-only connection sees only committed data, which is what makes it a witness
    // for the transaction test.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return "open failed";
    sqlite3_stmt* statement = nullptr;
    std::string text = "-";
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
    // The length of -1 makes the key end at its first nul; SQLITE_TRANSIENT has SQLite take its
    // own copy.
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW) {
        // SQLite converts numbers to text here, so a stored int 160 comes back as "160". A NULL
        // value gives a null pointer, reported as an empty string.
        const unsigned char* value = sqlite3_column_text(statement, 0);
        text = value ? reinterpret_cast<const char*>(value) : "";
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return text;
}

TEST_F(PlayerPrefsTest, ATransactionLandsItsWritesTogetherWhenTheOutermostScopeEnds) {
    // Committed before the scope opens, so the file has an old value to show while the group is
    // pending.
    PlayerPrefs::SetInt("Coin", 10);
    {
        engine::PrefsTransaction outer;
        PlayerPrefs::SetString("History", "[paid]");
        {
            // The end of the inner scope must not commit; only the outer one does.
            engine::PrefsTransaction inner;
            PlayerPrefs::SetInt("Coin", 160);
        }
        // Nothing is in the file yet, though this run already reads the new values.
        EXPECT_EQ(StoredText(DbFile(), "History"), "-");
        // Still the value from before the transaction, although inner has already ended.
        EXPECT_EQ(StoredText(DbFile(), "Coin"), "10");
        EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 160);
        PlayerPrefs::Save();  // cannot checkpoint an open transaction, and must not break it
    }
    EXPECT_EQ(StoredText(DbFile(), "History"), "[paid]");
    EXPECT_EQ(StoredText(DbFile(), "Coin"), "160");
    PlayerPrefs::SetInt("Coin", 170);  // back to one commit a write
    EXPECT_EQ(StoredText(DbFile(), "Coin"), "170");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("History"), "[paid]");
}

TEST_F(PlayerPrefsTest, AStoreClosedInsideATransactionKeepsItsWrites) {
    {
        engine::PrefsTransaction group;
        PlayerPrefs::SetInt("Coin", 5);
        // Closing has to commit the pending group, because the scope that would have done so ends
        // only after the store is gone.
        PlayerPrefs::Close();
        PlayerPrefs::SetInt("Loose", 1);  // in memory only, and the scope's end must not trip on it
    }
    ASSERT_TRUE(PlayerPrefs::Open(folder_.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("Loose"));
}

TEST_F(PlayerPrefsTest, OpenFallsBackToMemoryWhenNoFolderCanBeMade) {
    // A plain file in the place of a parent folder makes creating the folder fail whatever the
    // user's permissions, unlike a read-only folder.
    WriteFile(folder_.File("plain-file"), "x");
    const std::string impossible = folder_.File("plain-file/prefs");
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(impossible));
    EXPECT_TRUE(log.Contains(LogLevel::Error, impossible));
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("Coin", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);  // the error already said it
}

// A file that is not a usable store is kept aside for a look, and play goes on with a fresh one.
struct DamageCase {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Called with the store closed, and leaves the damaged file at the given path.
    void (*damage)(const std::string& dbFile);
    const char* reason;  // part of the logged reason
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

void WriteGarbage(const std::string& dbFile) {
    WriteFile(dbFile, std::string(5000, '\x5a') + "this is not a database");
    // A journal left beside the bad file has to move away with it, or the fresh database would
    // start next to a journal that is not its own.
    WriteFile(dbFile + "-wal", "stale journal");
}
// A sound SQLite file that belongs to something else, so only its tables give it away.
void CreateForeignTable(const std::string& dbFile) { RunSql(dbFile, "CREATE TABLE scores (name TEXT, points INTEGER)"); }
// The table name fits but the type column is absent. The Coin row lets the test show that nothing
// is read from such a table.
void CreatePrefsWithWrongColumns(const std::string& dbFile) {
    RunSql(dbFile, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES ('Coin', 5)");
}
void CreateStore(const std::string& dbFile) {
    ASSERT_TRUE(PlayerPrefs::Open(fs::path(dbFile).parent_path().string()));
    // 300 values of 100 bytes come to at least 30000 bytes, enough to fill several pages for the
    // two cases that damage a real store.
    for (int i = 0; i < 300; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
    PlayerPrefs::Close();
}
void ScribbleOverASecondPage(const std::string& dbFile) {
    CreateStore(dbFile);
    std::fstream file(dbFile, std::ios::binary | std::ios::in | std::ios::out);
    // Starts 4096 bytes in and so leaves the SQLite header at the front of the file intact. The
    // file still looks like a database, and the damage has to be found by the integrity check.
    file.seekp(4096);
    const std::string scribble(300, '\xa5');
    file.write(scribble.data(), static_cast<std::streamsize>(scribble.size()));
}
void CutInHalf(const std::string& dbFile) {
    CreateStore(dbFile);
    // The header survives but still counts pages that are no longer there.
    fs::resize_file(dbFile, fs::file_size(dbFile) / 2);
}

class DamagedPrefsFileTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamageCase> {
protected:
    // Replaces the base SetUp so that no store is open yet: the damage has to be in place before
    // the first Open. The inherited TearDown still closes the store.
    void SetUp() override { engine::Log::SetEchoToStderr(false); }
};

TEST_P(DamagedPrefsFileTest, IsMovedAsideAndAFreshStoreWorks) {
    const DamageCase& c = GetParam();
    // A failed ASSERT inside a damage function leaves only that function, so this stops the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(c.damage(DbFile()));
    // Read before Open, which moves the file away; the copy kept aside must match it byte for
    // byte.
    const std::string damaged = ReadFile(DbFile());
    const bool hadJournal = fs::exists(DbFile() + "-wal");
    const std::string journal = ReadFile(DbFile() + "-wal");

    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(folder_.Path()));
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    const std::string& line = log.Lines().back().text;
    EXPECT_NE(line.find(DbFile()), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;

    std::vector<std::string> moved;
    for (const auto& entry : fs::directory_iterator(folder_.Path())) {
        const std::string name = entry.path().filename().string();
        // Leaves out the journal files moved along with it, so that exactly one main file is
        // expected.
        if (name.starts_with("prefs.sqlite.broken-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            moved.push_back(entry.path().string());
    }
    ASSERT_EQ(moved.size(), 1u) << line;
    EXPECT_NE(line.find(moved[0]), std::string::npos) << line;
    EXPECT_EQ(ReadFile(moved[0]), damaged);
    if (hadJournal) {
        EXPECT_EQ(ReadFile(moved[0] + "-wal"), journal);
    }

    // Coin comes from the wrong-columns case and key1 from the damaged stores; neither may leak
    // into the fresh one.
    EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
    EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
    PlayerPrefs::SetInt("Coin", 9);
    // Opening the new file again must not find it damaged too, so the error count stays at one.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 9);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Each reason is the part of the log line that shows which check turned the file away, so a case
// cannot pass by failing for another cause.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedPrefsFileTest,
                         ::testing::Values(DamageCase{"Garbage", WriteGarbage, "not a database"},
                                           DamageCase{"ForeignTable", CreateForeignTable, "table 'scores'"},
                                           DamageCase{"WrongColumns", CreatePrefsWithWrongColumns, "column 'value'"},
                                           DamageCase{"ScribbledPage", ScribbleOverASecondPage, "integrity check"},
                                           DamageCase{"CutInHalf", CutInHalf, "integrity check"}),
                         [](const ::testing::TestParamInfo<DamageCase>& param) { return std::string(param.param.name); });

}  // namespace
