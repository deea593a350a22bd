#pragma once
// The SQLite file behind PlayerPrefs: one table of (key, type, value), WAL journal, one prepared
// statement per operation. Each write is its own committed transaction, unless Begin opened one
// that Commit ends.

#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The stored 'type' column; the numbers are part of the file format.
enum class PrefKind : int { Int = 0, Float = 1, String = 2 };

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::unordered_map<std::string, PrefValue>;

struct PrefsOpenFailure {
    std::string reason;
    // The file itself is at fault (not a database, damaged, foreign schema) rather than the moment
    // (locked by another process, out of memory or disk): only then may it be moved aside.
    bool fileAtFault = false;
};

class PrefsDatabase {
public:
    // Opens or creates the file, checks it and reads every valid row into 'values'. Null on failure.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, PrefValues& values, PrefsOpenFailure& failure);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Failures are logged with the key and reported as false.
    bool Put(const std::string& key, const PrefValue& value);
    bool Remove(const std::string& key);
    bool RemoveAll();
    // One transaction around the writes between them. A failed commit is rolled back, logged, and
    // reported as false: none of its writes are kept.
    bool Begin();
    bool Commit();
    // Moves the journal into the main file and syncs both, so everything so far survives power loss.
    bool Checkpoint();

private:
    PrefsDatabase() = default;
    bool Prepare(PrefsOpenFailure& failure);
    bool CheckOrCreateSchema(PrefsOpenFailure& failure);
    bool Load(PrefValues& values, PrefsOpenFailure& failure);
    static int BindKey(sqlite3_stmt* statement, const std::string& key);
    bool Bound(sqlite3_stmt* statement, int rc, const std::string& what);
    bool Step(sqlite3_stmt* statement, const std::string& what);

    sqlite3* db_ = nullptr;
    std::string path_;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    bool Exec(const char* sql, const std::string& what);
};

}  // namespace engine
