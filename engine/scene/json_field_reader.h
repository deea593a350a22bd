#pragma once
// Sets a component's fields from its JSON "fields" object. A missing field keeps its default; a
// value of the wrong kind is reported with the file, object, component and field, and skipped.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/field_visitor.h"

namespace engine {

class JsonFieldReader : public FieldVisitor {
public:
    // Resolves a reference value ({"object": id, ...} or {"instance": id, ...}) to an object.
    using Resolver = std::function<Object*(const nlohmann::json& ref, const ComponentType* type, std::string* error)>;

    JsonFieldReader(const nlohmann::json& fields, std::string context, Resolver resolver);
    int errors() const { return errors_; }
    // Top-level fields of the JSON that no visit asked for: names the component does not have.
    std::vector<std::string> UnreadFields() const;

    void Field(const char* name, bool& value) override;
    void Field(const char* name, int& value) override;
    void Field(const char* name, float& value) override;
    void Field(const char* name, double& value) override;
    void Field(const char* name, std::string& value) override;
    void Field(const char* name, Vector2& value) override;
    void Field(const char* name, Vector3& value) override;
    void Field(const char* name, Quaternion& value) override;
    void Field(const char* name, Color& value) override;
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
    // The value for 'name' in the current scope (an element when inside a list), or null.
    const nlohmann::json* Lookup(const char* name);
    void Fail(const char* name, const std::string& why);
    bool Numbers(const nlohmann::json& j, std::size_t minCount, float* out, std::size_t maxCount, std::size_t* count);
    std::string FieldPath(const char* name) const;

    struct Scope {
        const nlohmann::json* node;  // an object of fields, a list, or a list element
        std::string path;
    };
    std::vector<Scope> scopes_;
    std::string context_;
    Resolver resolver_;
    int errors_ = 0;
    std::vector<std::string> asked_;
};

}  // namespace engine
