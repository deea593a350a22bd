#include "engine/prefs/player_prefs.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs_database.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite";
// SQLite's companion files: a moved database must take them along, and a fresh one must not find them.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

struct PrefsState {
    std::unique_ptr<PrefsDatabase> db;  // null while the store lives only in memory
    PrefValues values;                  // every valid stored row; reads never touch the file
    std::string path;
    bool warnedNoFile = false;
    int groupDepth = 0;      // open PrefsTransaction scopes
    bool groupOpen = false;  // the file's transaction of the outermost scope began
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

void NoteIfNoFile() {
    PrefsState& s = State();
    if (s.db || s.warnedNoFile) return;
    s.warnedNoFile = true;
    Log::Warning("PlayerPrefs: used without an open store; values are kept in memory only");
}

bool FallBackToMemory(const std::string& why) {
    PrefsState& s = State();
    Log::Error(Format("PlayerPrefs: {0}; keeping preferences in memory only", why));
    s.db.reset();
    s.values.clear();
    s.path.clear();
    s.warnedNoFile = true;  // the error above already says so
    return false;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

bool AnyExists(const std::string& base) {
    if (Exists(base)) return true;
    for (const char* suffix : kCompanionSuffixes)
        if (Exists(base + suffix)) return true;
    return false;
}

// Renames the file and its companions to prefs.sqlite.broken-<unix time>, which SQLite can still
// open as a set. Returns the new name, or empty with 'error' set.
std::string MoveAside(const std::string& path, std::string& error) {
    const std::string stamp = path + ".broken-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string target = stamp;
    for (int n = 1; AnyExists(target); ++n) target = stamp + "." + std::to_string(n);

    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        error = Format("renaming to {0}: {1}", target, ec.message());
        return {};
    }
    for (const char* suffix : kCompanionSuffixes) {
        const std::string companion = path + suffix;
        if (!Exists(companion)) continue;
        fs::rename(companion, target + suffix, ec);
        // An old journal next to a fresh file would be replayed into it, so it must go either way.
        if (ec) fs::remove(companion, ec);
        if (ec) {
            error = Format("removing {0}: {1}", companion, ec.message());
            return {};
        }
    }
    return target;
}

template <typename T>
T Get(const std::string& key, const T& defaultValue) {
    NoteIfNoFile();
    const PrefsState& s = State();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

void Set(const std::string& key, PrefValue value) {
    NoteIfNoFile();
    PrefsState& s = State();
    // The game keeps seeing what it set even when the write failed; the failure is logged.
    if (s.db) s.db->Put(key, value);
    s.values.insert_or_assign(key, std::move(value));
}

}  // namespace

bool PlayerPrefs::Open(const std::string& dataDir) {
    Close();
    if (dataDir.empty()) return FallBackToMemory("no data folder given");
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) return FallBackToMemory(Format("cannot create the data folder {0}: {1}", dataDir, ec.message()));

    const std::string path = (fs::path(dataDir) / kFileName).string();
    PrefsState& s = State();
    PrefsOpenFailure failure;
    s.db = PrefsDatabase::Open(path, s.values, failure);
    if (!s.db && failure.fileAtFault && Exists(path)) {
        std::string moveError;
        const std::string movedTo = MoveAside(path, moveError);
        if (movedTo.empty())
            return FallBackToMemory(
                Format("{0} is unusable ({1}) and could not be moved aside ({2})", path, failure.reason, moveError));
        Log::Error(
            Format("PlayerPrefs: {0} is unusable ({1}); moved it to {2} and started a fresh store", path, failure.reason, movedTo));
        s.db = PrefsDatabase::Open(path, s.values, failure);
    }
    if (!s.db) return FallBackToMemory(Format("cannot open {0} ({1})", path, failure.reason));
    s.path = path;
    return true;
}

void PlayerPrefs::Close() {
    PrefsState& s = State();
    // A store closed inside a group still keeps what was written so far.
    if (s.db && s.groupOpen) s.db->Commit();
    s.groupOpen = false;
    s.db.reset();
    s.values.clear();
    s.path.clear();
    s.warnedNoFile = false;
}

bool PlayerPrefs::IsOpen() { return State().db != nullptr; }

std::string PlayerPrefs::Path() { return State().path; }

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    NoteIfNoFile();
    return State().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    NoteIfNoFile();
    PrefsState& s = State();
    // Always asks the file too: a row skipped as unreadable on load is not in memory.
    if (s.db) s.db->Remove(key);
    s.values.erase(key);
}

void PlayerPrefs::DeleteAll() {
    NoteIfNoFile();
    PrefsState& s = State();
    if (s.db) s.db->RemoveAll();
    s.values.clear();
}

void PlayerPrefs::Save() {
    NoteIfNoFile();
    PrefsState& s = State();
    // A checkpoint cannot move an open transaction; the group's end makes it durable in the journal.
    if (s.db && !s.groupOpen) s.db->Checkpoint();
}

void PlayerPrefs::BeginGroup() {
    PrefsState& s = State();
    if (s.groupDepth++ > 0 || !s.db) return;
    s.groupOpen = s.db->Begin();
}

void PlayerPrefs::EndGroup() {
    PrefsState& s = State();
    if (s.groupDepth == 0 || --s.groupDepth > 0) return;
    if (s.db && s.groupOpen) s.db->Commit();
    s.groupOpen = false;
}

}  // namespace engine
