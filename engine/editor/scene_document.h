#pragma once
// A scene or template file open for editing: its objects live in a scene of their own, in edit
// mode, and are written back with their ids, every root in one file. A file that loaded with
// errors, or with fields no component reads, opens read-only and lists them: saving it would lose
// what the engine could not read.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

class SceneDocument {
public:
    // Null, with 'error' naming the file (and line:column for bad JSON), when it cannot be read at
    // all. Edit mode must be on.
    static std::unique_ptr<SceneDocument> Open(const std::string& path, std::string* error);
    ~SceneDocument();
    SceneDocument(const SceneDocument&) = delete;
    SceneDocument& operator=(const SceneDocument&) = delete;

    const std::string& path() const { return path_; }
    int sceneHandle() const { return sceneHandle_; }
    bool readOnly() const { return !problems_.empty(); }
    const std::vector<std::string>& problems() const { return problems_; }
    bool isTemplate() const { return isTemplate_; }

    std::vector<GameObject*> Roots() const;
    // "Root/Child/Grandchild", by names; the first match at each step. Null when there is none.
    GameObject* Find(std::string_view objectPath) const;
    static std::string PathOf(const GameObject* go);

    // The file as it would be written now. 'cleared' receives a line for each reference that was
    // left out: to a destroyed object, or to an object outside this file.
    nlohmann::json ToJson(std::vector<std::string>* cleared = nullptr);
    // Atomic; refused for a read-only document.
    bool Save(const std::string& path, std::string* error, std::vector<std::string>* cleared = nullptr);
    bool Save(std::string* error) { return Save(path_, error); }

private:
    SceneDocument() = default;
    std::string path_;
    int sceneHandle_ = 0;
    bool isTemplate_ = false;
    std::vector<std::string> problems_;
    nlohmann::json header_;  // the file's other top-level keys, kept as they were
    std::unordered_map<const GameObject*, long long> ids_;
    long long nextId_ = 1;
};

// Reads a JSON file, reporting bad JSON as "path:line:column: message".
std::optional<nlohmann::json> ReadJsonFileWithPlace(const std::string& path, std::string* error);

}  // namespace engine
