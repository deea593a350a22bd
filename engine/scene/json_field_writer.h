/*
 * Turns a field visit into JSON: simple values go straight to Put, and lists and records move a
 * stack of node pointers. The visited fields are only read, although the visitor interface passes
 * them by non-const reference. Once the visit is over, Take hands out the result.
 */
#pragma once
// Writes a component's fields as the JSON "fields" object that JsonFieldReader reads back.

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/field_visitor.h"

namespace engine {

class JsonFieldWriter : public FieldVisitor {
public:
    // Describes a referenced object ({"object": id} inside the copy, {"instance": id} outside);
    // called with null for a reference whose object has been destroyed.
    using Describer = std::function<nlohmann::json(Object* target)>;

    // With an empty describer, references are written as null.
    explicit JsonFieldWriter(Describer describer);
    // Moves the tree out, so call it once, after the last End call.
    nlohmann::json Take() { return std::move(root_); }

    void Field(const char* name, bool& value) override { Put(name, value); }
    void Field(const char* name, int& value) override { Put(name, value); }
    void Field(const char* name, float& value) override { Put(name, value); }
    void Field(const char* name, double& value) override { Put(name, value); }
    void Field(const char* name, std::string& value) override { Put(name, value); }
    void Field(const char* name, Vector2& value) override { Put(name, nlohmann::json::array({value.x, value.y})); }
    void Field(const char* name, Vector3& value) override {
        Put(name, nlohmann::json::array({value.x, value.y, value.z}));
    }
    // Four numbers, never three, because the reader takes three as Euler angles.
    void Field(const char* name, Quaternion& value) override {
        Put(name, nlohmann::json::array({value.x, value.y, value.z, value.w}));
    }
    void Field(const char* name, Color& value) override {
        Put(name, nlohmann::json::array({value.r, value.g, value.b, value.a}));
    }
    void Field(const char* name, std::shared_ptr<Texture>& value) override;
    void Reference(const char* name, HandleBase& value, const ComponentType* componentType) override;
    std::size_t BeginList(const char* name, std::size_t current) override;
    void BeginElement(std::size_t index) override;
    void EndElement() override;
    void EndList() override;
    bool BeginRecord(const char* name) override;
    void EndRecord() override;
    using FieldVisitor::Field;

private:
    void Put(const char* name, nlohmann::json value);
    nlohmann::json root_ = nlohmann::json::object();
    // Points into root_, innermost node last; the first entry is root_ itself and stays for the
    // whole visit.
    std::vector<nlohmann::json*> scopes_;
    Describer describer_;
};

}  // namespace engine
