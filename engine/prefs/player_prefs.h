#pragma once
// The key-value preferences store: integer, float and string values under text keys, in one SQLite
// file in the data folder. Every write is committed at once, so a kill at any moment loses nothing
// that was written before it, unless a PrefsTransaction groups writes that must land together; Save
// also makes it durable on disk. Before Open, after Close, or when no
// file could be made, every call still works on values kept in memory, and the log says so once.

#include <string>

namespace engine {

class PlayerPrefs {
public:
    // Opens (or creates) DIR/prefs.sqlite. A file that cannot be opened or is damaged is moved
    // aside as prefs.sqlite.broken-<time>, with a logged error, and a fresh store is started.
    // Returns false only when no store at all could be made; the store then lives in memory.
    static bool Open(const std::string& dataDir);
    static void Close();
    static bool IsOpen();
    static std::string Path();

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // A key stored as another type reads as the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

private:
    friend class PrefsTransaction;
    static void BeginGroup();
    static void EndGroup();
};

// The writes made while one lives are committed together when the outermost one ends: a kill
// before that keeps none of them, after it keeps all. Nested ones join the outer one.
class PrefsTransaction {
public:
    PrefsTransaction() { PlayerPrefs::BeginGroup(); }
    ~PrefsTransaction() { PlayerPrefs::EndGroup(); }
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;
};

}  // namespace engine
