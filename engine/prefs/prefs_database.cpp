/*
 * Keeps typed key/value preferences in a single SQLite table. Opening runs in a fixed order: open
 * the connection, judge integrity and schema, switch to WAL, prepare the write statements, then
 * read the rows. A failure at one of these steps yields null and a filled PrefsOpenFailure, and
 * the caller's values stay as they were. Later writes reuse the prepared statements along one
 * path: bind, check the bind, step, reset. Those writes log their own errors and report them as
 * false.
 */
#include "engine/prefs/prefs_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Long enough to ride out a checkpoint by another instance, short enough not to freeze a frame for long.
constexpr int kBusyTimeoutMs = 250;

// These columns must agree with kColumns in CheckOrCreateSchema, or a file created here would be
// refused at the next open. 'value' has no declared type, so SQLite converts nothing and gives
// back the storage class that was bound.
constexpr const char* kCreateTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// Owns a statement for the length of a scope, so each early return finalizes it. The scopes
// matter: SQLite refuses to change into WAL while another statement is still reading, and will not
// close a connection that has unfinalized statements.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return rc_ == SQLITE_OK && statement_ != nullptr; }
    int Rc() const { return rc_; }
    sqlite3_stmt* Get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
    int rc_;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The blob is fetched before its size, because a fetch may convert the value and change its
    // length. The size counts bytes, so embedded NULs survive. NULL and zero-length values both
    // come back as an empty string.
    const void* bytes = sqlite3_column_blob(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    if (bytes == nullptr || size <= 0) return {};
    return std::string(static_cast<const char*>(bytes), static_cast<size_t>(size));
}

bool FileAtFault(int rc) {
    // The low byte is the primary code, so extended codes fall in with their family:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY. A code not listed here counts
    // against the file.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_INTERRUPT: return false;
        default: return true;
    }
}

// The result is false in each case, so a caller can record the failure and leave with one return
// statement.
bool Fail(PrefsOpenFailure& failure, std::string reason, bool fileAtFault) {
    failure.reason = std::move(reason);
    failure.fileAtFault = fileAtFault;
    return false;
}

bool FailWith(PrefsOpenFailure& failure, sqlite3* db, int rc, std::string_view doing) {
    // sqlite3_errmsg describes the latest call on the connection, so this must run before another
    // one. In a return statement it does: local Statements are finalized only afterwards. Without
    // a connection, only the code's general text is available.
    return Fail(failure, Format("{0}: {1}", doing, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)), FileAtFault(rc));
}

// SQLite reports a column type in the case it was declared with, so "text" has to match "TEXT".
// Only ASCII letters are folded, which keeps the result independent of the locale.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Why a stored row cannot be read back as a value, or empty when it can.
std::string ReadRow(sqlite3_stmt* row, PrefValue& out) {
    // Column numbers follow the SELECT in Load: 0 is the key, 1 the type, 2 the value.
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return "its type is not a number";
    // Read as 64 bits so that a huge number reaches the default case. Cut to 32 bits, 4294967297
    // would become 1 and pass for a Float.
    const sqlite3_int64 kind = sqlite3_column_int64(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    switch (kind) {
        case static_cast<int>(PrefKind::Int): {
            if (storage != SQLITE_INTEGER) return "an integer key without an integer value";
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            // SQLite integers are 64 bits wide: 2147483648 is a valid stored value but one more
            // than a 32-bit int holds, and the cast would change it.
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return Format("the integer {0} is out of range", v);
            out = static_cast<int>(v);
            return {};
        }
        case static_cast<int>(PrefKind::Float): {
            // SQLite stores NaN as NULL.
            if (storage == SQLITE_NULL) {
                out = std::numeric_limits<float>::quiet_NaN();
                return {};
            }
            // A whole number such as 2.0 still arrives as a float, since the untyped column keeps
            // the double it was bound as.
            if (storage != SQLITE_FLOAT) return "a float key without a float value";
            const double v = sqlite3_column_double(row, 2);
            // Infinities pass, as float can hold them. A finite 1e39 is refused: it lies beyond
            // the float maximum of about 3.4e38, where the cast is undefined.
            if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
                return Format("the float {0} is out of range", v);
            out = static_cast<float>(v);
            return {};
        }
        case static_cast<int>(PrefKind::String):
            // Put writes blobs, but text is accepted too; both are read as raw bytes.
            if (storage != SQLITE_BLOB && storage != SQLITE_TEXT) return "a string key without a string value";
            out = ColumnText(row, 2);
            return {};
        default: return Format("unknown type {0}", kind);
    }
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, PrefValues& values,
                                                   PrefsOpenFailure& failure) {
    std::unique_ptr<PrefsDatabase> store(new PrefsDatabase());
    store->path_ = path;
    // SQLite usually hands back a connection even when opening fails. It lands in the store, so
    // the message can be read from it and the destructor closes it.
    const int rc = sqlite3_open_v2(path.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        FailWith(failure, store->db_, rc, "cannot open");
        return nullptr;
    }
    sqlite3_extended_result_codes(store->db_, 1);
    sqlite3_busy_timeout(store->db_, kBusyTimeoutMs);
    // Until it is judged sound the file is closed as found: nothing checkpointed into it, and its
    // journal left in place to be moved aside with it.
    sqlite3_db_config(store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Asking for read-write access does not guarantee it: SQLite falls back to read-only on a
    // write-protected file and still reports success. Unchecked, that would surface only at a
    // later write.
    if (sqlite3_db_readonly(store->db_, "main") == 1) {
        Fail(failure, "the file is read-only", true);
        return nullptr;
    }
    // Rows are gathered here first, so a read that breaks off halfway does not leave the caller
    // with part of them.
    PrefValues loaded;
    // The order is needed: preparing and loading both name the prefs table, which the first step
    // checks or creates. On failure the store is destroyed with the checkpoint on close still
    // switched off.
    if (!store->CheckOrCreateSchema(failure) || !store->Prepare(failure) || !store->Load(loaded, failure))
        return nullptr;
    // The file has passed, so closing may again fold the journal into it.
    sqlite3_db_config(store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    values = std::move(loaded);
    return store;
}

PrefsDatabase::~PrefsDatabase() {
    // Statements go before the connection, because sqlite3_close refuses while one is open.
    // Finalizing null does nothing, so a store that failed before Prepare can be destroyed the
    // same way.
    sqlite3_finalize(put_);
    sqlite3_finalize(remove_);
    sqlite3_finalize(removeAll_);
    sqlite3_close(db_);
}

bool PrefsDatabase::CheckOrCreateSchema(PrefsOpenFailure& failure) {
    // Judge the file before switching its journal mode, which rewrites its header.
    {
        // SQLite opens files lazily, so one that is not a database is found out here and not in
        // Open. A sound file gives the single row "ok"; otherwise the rows describe problems, and
        // the first is reported.
        Statement check(db_, "PRAGMA quick_check");
        if (!check.Ok()) return FailWith(failure, db_, check.Rc(), "integrity check");
        int rc = sqlite3_step(check.Get());
        if (rc != SQLITE_ROW) return FailWith(failure, db_, rc, "integrity check");
        std::string first = ColumnText(check.Get(), 0);
        if (first != "ok") {
            // Keeps the reason on one line when the report spans several.
            std::replace(first.begin(), first.end(), '\n', ' ');
            return Fail(failure, "integrity check failed: " + first, true);
        }
    }
    bool hasTable = false;
    {
        // Only the prefs table and the index SQLite makes for its text primary key may exist;
        // another object marks the file as someone else's. A new, empty file lists nothing, which
        // leaves hasTable false and leads to the table being created below.
        Statement objects(db_, "SELECT type, name FROM sqlite_master");
        if (!objects.Ok()) return FailWith(failure, db_, objects.Rc(), "reading the schema");
        int rc;
        while ((rc = sqlite3_step(objects.Get())) == SQLITE_ROW) {
            const std::string type = ColumnText(objects.Get(), 0);
            const std::string name = ColumnText(objects.Get(), 1);
            if (type == "table" && name == "prefs")
                hasTable = true;
            else if (!(type == "index" && name == "sqlite_autoindex_prefs_1"))
                return Fail(failure, Format("wrong schema: unexpected {0} '{1}'", type, name), true);
        }
        if (rc != SQLITE_DONE) return FailWith(failure, db_, rc, "reading the schema");
    }
    if (hasTable) {
        struct Column {
            const char* name;
            const char* type;
            // The column's position within the primary key, counted from 1; 0 means it is not part
            // of it.
            int primaryKey;
        };
        static constexpr Column kColumns[] = {{"key", "TEXT", 1}, {"type", "INTEGER", 0}, {"value", "", 0}};
        Statement info(db_, "PRAGMA table_info(prefs)");
        if (!info.Ok()) return FailWith(failure, db_, info.Rc(), "reading the schema");
        size_t count = 0;
        int rc;
        while ((rc = sqlite3_step(info.Get())) == SQLITE_ROW) {
            // In table_info rows, field 1 is the name, 2 the declared type and 5 the primary key
            // position.
            const std::string name = ColumnText(info.Get(), 1);
            const std::string type = ColumnText(info.Get(), 2);
            const int primaryKey = sqlite3_column_int(info.Get(), 5);
            // The count is tested first, so a fourth column is refused before kColumns[3] would be
            // read.
            if (count >= std::size(kColumns) || name != kColumns[count].name || !SameText(type, kColumns[count].type) ||
                primaryKey != kColumns[count].primaryKey)
                return Fail(failure, Format("wrong schema: unexpected column '{0}' {1}", name, type), true);
            ++count;
        }
        if (rc != SQLITE_DONE) return FailWith(failure, db_, rc, "reading the schema");
        // A table with too few columns matches as far as it goes and ends the loop normally, so
        // only the count reveals it.
        if (count != std::size(kColumns)) return Fail(failure, "wrong schema: the prefs table lacks columns", true);
    }
    {
        Statement journal(db_, "PRAGMA journal_mode=WAL");
        if (!journal.Ok()) return FailWith(failure, db_, journal.Rc(), "switching to WAL");
        int rc = sqlite3_step(journal.Get());
        if (rc != SQLITE_ROW) return FailWith(failure, db_, rc, "switching to WAL");
        const std::string mode = ColumnText(journal.Get(), 0);
        if (mode != "wal") return Fail(failure, "could not switch to WAL, journal mode is " + mode, false);
    }
    // In WAL mode NORMAL keeps every commit through a process kill; Save's checkpoint syncs to disk.
    int rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FailWith(failure, db_, rc, "setting synchronous");
    if (!hasTable) {
        rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return FailWith(failure, db_, rc, "creating the table");
    }
    return true;
}

bool PrefsDatabase::Prepare(PrefsOpenFailure& failure) {
    // Pairs each member with its SQL. Because key is the primary key, OR REPLACE lets a Put
    // overwrite the row of an existing key.
    const struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&put_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
        {&remove_, "DELETE FROM prefs WHERE key = ?1"},
        {&removeAll_, "DELETE FROM prefs"},
    };
    for (const auto& s : statements) {
        // The persistent flag tells SQLite that the statement will be kept for long. If a later
        // one fails, those already prepared are left for the destructor.
        const int rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
        if (rc != SQLITE_OK) return FailWith(failure, db_, rc, "preparing statements");
    }
    return true;
}

bool PrefsDatabase::Load(PrefValues& values, PrefsOpenFailure& failure) {
    Statement rows(db_, "SELECT key, type, value FROM prefs");
    if (!rows.Ok()) return FailWith(failure, db_, rows.Rc(), "reading values");
    int rc;
    while ((rc = sqlite3_step(rows.Get())) == SQLITE_ROW) {
        std::string key = ColumnText(rows.Get(), 0);
        PrefValue value;
        // One unreadable row costs only its own key; the rest of the preferences still load.
        const std::string problem = ReadRow(rows.Get(), value);
        if (!problem.empty()) {
            // The row stays in the file; the next Set of this key replaces it.
            Log::Warning(Format("PlayerPrefs: ignoring key '{0}' in {1}: {2}", key, path_, problem));
            continue;
        }
        values.insert_or_assign(std::move(key), std::move(value));
    }
    // The loop also ends on errors, and then the rows read so far are incomplete, so the whole
    // load fails.
    if (rc != SQLITE_DONE) return FailWith(failure, db_, rc, "reading values");
    return true;
}

int PrefsDatabase::BindKey(sqlite3_stmt* statement, const std::string& key) {
    // SQLITE_STATIC means SQLite keeps the pointer without copying, so the key must live until the
    // bindings are cleared. Put and Remove do both within one call.
    return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// A failed bind leaves the parameter NULL; stepping anyway would store the wrong row.
bool PrefsDatabase::Bound(sqlite3_stmt* statement, int rc, const std::string& what) {
    if (rc == SQLITE_OK) return true;
    Log::Error(Format("PlayerPrefs: could not {0} in {1}: {2}", what, path_, sqlite3_errstr(rc)));
    // Some parameters may have been bound before the failure; clearing drops their pointers into
    // the caller's strings.
    sqlite3_clear_bindings(statement);
    return false;
}

bool PrefsDatabase::Step(sqlite3_stmt* statement, const std::string& what) {
    const int rc = sqlite3_step(statement);
    const bool ok = rc == SQLITE_DONE;
    // The message is read before the reset, since a later call on the connection may replace it.
    if (!ok) Log::Error(Format("PlayerPrefs: could not {0} in {1}: {2}", what, path_, sqlite3_errmsg(db_)));
    // A stepped statement takes no new bindings until it is reset, so this runs after failures
    // too. Clearing then drops the pointers to the caller's key and value.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return ok;
}

bool PrefsDatabase::Put(const std::string& key, const PrefValue& value) {
    const std::string what = "write key '" + key + "'";
    int rc = BindKey(put_, key);
    // Keeps the first error. Later binds still run, but their results cannot hide it.
    auto bind = [&rc](int result) {
        if (rc == SQLITE_OK) rc = result;
    };
    if (const int* i = std::get_if<int>(&value)) {
        bind(sqlite3_bind_int(put_, 2, static_cast<int>(PrefKind::Int)));
        bind(sqlite3_bind_int(put_, 3, *i));
    } else if (const float* f = std::get_if<float>(&value)) {
        bind(sqlite3_bind_int(put_, 2, static_cast<int>(PrefKind::Float)));
        // NaN becomes NULL, which ReadRow turns back into NaN for a Float row. Other values widen
        // to double exactly, so they read back unchanged.
        bind(std::isnan(*f) ? sqlite3_bind_null(put_, 3) : sqlite3_bind_double(put_, 3, static_cast<double>(*f)));
    } else {
        // A blob keeps any bytes, NULs included, exactly as given.
        const std::string& s = std::get<std::string>(value);
        bind(sqlite3_bind_int(put_, 2, static_cast<int>(PrefKind::String)));
        // An empty string is stored as a zero-length blob, not as NULL, because data() is not
        // null. ReadRow would refuse a NULL here.
        bind(sqlite3_bind_blob64(put_, 3, s.data(), s.size(), SQLITE_STATIC));
    }
    return Bound(put_, rc, what) && Step(put_, what);
}

bool PrefsDatabase::Remove(const std::string& key) {
    const std::string what = "delete key '" + key + "'";
    // Deleting a key that has no row also ends in SQLITE_DONE and counts as success.
    return Bound(remove_, BindKey(remove_, key), what) && Step(remove_, what);
}

bool PrefsDatabase::RemoveAll() { return Step(removeAll_, "delete all keys"); }

bool PrefsDatabase::Exec(const char* sql, const std::string& what) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Log::Error(Format("PlayerPrefs: could not {0} in {1}: {2}", what, path_, sqlite3_errmsg(db_)));
    return false;
}

// IMMEDIATE takes the write lock now, so the writes inside cannot meet a busy file one by one.
bool PrefsDatabase::Begin() { return Exec("BEGIN IMMEDIATE", "begin a transaction"); }

bool PrefsDatabase::Commit() {
    if (Exec("COMMIT", "commit a transaction")) return true;
    // A COMMIT that meets a busy file leaves the transaction open, and later writes would silently
    // join it. After some errors SQLite has already rolled back; autocommit is then on again, and
    // a ROLLBACK would only log a second error.
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK", "roll back a transaction");
    return false;
}

bool PrefsDatabase::Checkpoint() {
    // TRUNCATE waits for other connections up to the busy timeout, then cuts the journal to zero
    // bytes. Inside an open transaction it fails as locked, so Commit has to come first.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error(Format("PlayerPrefs: could not save {0}: {1}", path_, sqlite3_errmsg(db_)));
        return false;
    }
    return true;
}

}  // namespace engine
