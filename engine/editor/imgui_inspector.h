#pragma once
// A component's field list drawn as Dear ImGui widgets that edit the fields in place: numbers,
// texts and asset names, vectors, colours, references by object path, lists that grow and shrink.
// Fields marked read-only are shown but not edited. Needs an open ImGui frame.

#include <string>
#include <vector>

#include "engine/core/field_visitor.h"

namespace engine {

class ImGuiInspector : public FieldVisitor {
public:
    // 'resolve' turns a typed object path into an object (null when there is none).
    using Resolver = std::function<GameObject*(const std::string& path)>;
    explicit ImGuiInspector(Resolver resolve) : resolve_(std::move(resolve)) {}
    // A field was edited during this visit.
    bool changed() const { return changed_; }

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
    void MarkReadOnly() override { readOnlyNext_ = true; }
    using FieldVisitor::Field;

private:
    // The label of the next widget, unique within the panel; disables it when read-only.
    std::string Begin(const char* name);
    void End();
    void Note(bool edited) { changed_ = changed_ || edited; }

    Resolver resolve_;
    bool changed_ = false;
    bool readOnlyNext_ = false;
    bool disabled_ = false;
    std::vector<std::string> path_;
    std::vector<bool> open_;  // per list or record: drawn (its tree node open)
    std::vector<bool> listReadOnly_;
    int skipping_ = 0;        // inside a closed list or record
};

}  // namespace engine
