// Shared meshes by name: primitives first, then assets/meshes/NAME.obj.
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/mesh.h"

namespace engine::Meshes {
namespace {
// Built on first use, so it is ready even for a call made during static initialization.
std::map<std::string, std::shared_ptr<Mesh>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> cache;
    return cache;
}

std::shared_ptr<Mesh> Primitive(const std::string& name) {
    if (name == "Cube") return Mesh::Cube();
    if (name == "Plane") return Mesh::Plane();
    if (name == "Quad") return Mesh::Quad();
    if (name == "Sphere") return Mesh::Sphere();
    if (name == "Cylinder") return Mesh::Cylinder();
    if (name == "Capsule") return Mesh::Capsule();
    return nullptr;
}

// Each way of failing logs its reason here and returns null, so Load adds no message of its own.
std::shared_ptr<Mesh> ReadFile(const std::string& name) {
    std::string path = Paths::Asset("meshes/" + name + ".obj");
    if (path.empty()) {
        Log::Error("mesh \"" + name + "\": not a usable name");
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("mesh \"" + name + "\": cannot open " + path);
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    auto mesh = ParseObj(text.str(), name, &error);
    if (!mesh) Log::Error("mesh \"" + name + "\": " + path + " " + error);
    return mesh;
}
}  // namespace

// Callers asking for the same name share one mesh, and an edit through one pointer shows for the
// others. Primitives are tried before files, so a Cube.obj is not read.
std::shared_ptr<Mesh> Load(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto mesh = Primitive(name);
    if (!mesh) mesh = ReadFile(name);
    // Failures are not cached, so a file put right later still loads.
    if (mesh) cache.emplace(name, mesh);
    return mesh;
}

// The name finds the entry and the pointer must match it: a renamed mesh, a copy or one loaded
// before ClearCache gives false.
bool IsLoaded(const Mesh* m) {
    if (!m) return false;
    auto it = Cache().find(m->name);
    return it != Cache().end() && it->second.get() == m;
}

// Meshes still held elsewhere live on, but the next Load of their name makes a new one.
void ClearCache() { Cache().clear(); }

}  // namespace engine::Meshes
