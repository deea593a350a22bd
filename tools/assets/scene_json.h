/*
 * Each Node grows one JSON object through chained setters, Ref turns ids into links between
 * objects, SceneFile gathers the root nodes under "objects" and WriteFile saves the result. A node
 * takes its id when constructed, so others can refer to it before it is complete. Child copies, so
 * trees are built from the leaves up: finish a node, then attach it.
 */
#pragma once
// A small builder of the engine's scene and template JSON (engine/scene/object_tree.h): objects
// with ids, placement, layer, tag, components and children, and references between them.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "city_layout.h"

namespace scenejson {

using json = nlohmann::ordered_json;
using city::V3;

inline json Vec(V3 v) { return json::array({v.x, v.y, v.z}); }
inline json Rgba(double r, double g, double b, double a = 1) { return json::array({r, g, b, a}); }

// Ids are unique within one file.
class Ids {
public:
    // Copying a counter makes both copies hand out the same numbers, which is why Node takes it by
    // reference.
    explicit Ids(int first = 1) : next_(first) {}
    int Next() { return next_++; }

private:
    int next_;
};

// Keeps a pointer to its counter, which must outlive any call to ids(). A copied node keeps the
// same id.
class Node {
public:
    Node(Ids& ids, std::string name) : ids_(&ids), id_(ids.Next()) {
        j_["id"] = id_;
        j_["name"] = std::move(name);
    }
    int id() const { return id_; }
    Ids& ids() const { return *ids_; }

    Node& At(V3 p) {
        j_["position"] = Vec(p);
        return *this;
    }
    Node& Euler(V3 e) {
        j_["rotation"] = Vec(e);
        return *this;
    }
    Node& Scale(V3 s) {
        j_["scale"] = Vec(s);
        return *this;
    }
    Node& Layer(const std::string& layer) {
        j_["layer"] = layer;
        return *this;
    }
    Node& Tag(const std::string& tag) {
        j_["tag"] = tag;
        return *this;
    }
    Node& Active(bool active) {
        j_["active"] = active;
        return *this;
    }
    Node& Add(const std::string& type, json fields = json::object(), bool enabled = true) {
        json c{{"type", type}};
        // The key is written only for a disabled component.
        if (!enabled) c["enabled"] = false;
        c["fields"] = std::move(fields);
        j_["components"].push_back(std::move(c));
        return *this;
    }
    Node& Child(const Node& child) {
        // Later changes to the child do not reach this copy.
        j_["children"].push_back(child.j_);
        return *this;
    }
    const json& Json() const { return j_; }

private:
    Ids* ids_;
    int id_;
    json j_;
};

inline json Ref(int object) { return json{{"object", object}}; }
inline json Ref(int object, const std::string& component) { return json{{"object", object}, {"component", component}}; }

inline bool WriteFile(const std::string& path, const json& content) {
    std::error_code ignored;
    // The error code can be dropped: if the directory is missing, opening the file fails and is
    // reported below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream out(path);
    if (out) out << content.dump(1) << '\n';
    bool ok = static_cast<bool>(out);
    std::cout << path << ": " << (ok ? "written" : "FAILED") << '\n';
    return ok;
}

inline json SceneFile(const std::vector<Node>& roots) {
    json objects = json::array();
    for (const Node& n : roots) objects.push_back(n.Json());
    return json{{"objects", objects}};
}

}  // namespace scenejson
