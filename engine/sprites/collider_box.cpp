/*
 * Gets a collider's box without knowing its class: the component is found by type name, and a
 * field visitor run through its VisitFields picks out two vectors by field name. The result is in
 * the collider's own field values, with no transform applied here.
 */
#include "engine/sprites/collider_box.h"

#include <cstring>

#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {
// Copies two fields out and touches nothing.
class BoxFieldReader : public FieldVisitor {
public:
    Vector3 center, size;
    bool sawSize = false;

    void Field(const char* name, Vector3& value) override {
        if (std::strcmp(name, "center") == 0) center = value;
        // The comma keeps both assignments under the if, so sawSize is set only when a Vector3
        // field named "size" was visited.
        if (std::strcmp(name, "size") == 0) size = value, sawSize = true;
    }
    void Field(const char*, bool&) override {}
    void Field(const char*, int&) override {}
    void Field(const char*, float&) override {}
    void Field(const char*, double&) override {}
    void Field(const char*, std::string&) override {}
    void Field(const char*, Vector2&) override {}
    void Field(const char*, Quaternion&) override {}
    void Field(const char*, Color&) override {}
    void Field(const char*, std::shared_ptr<Texture>&) override {}
    void Reference(const char*, HandleBase&, const ComponentType*) override {}
    std::size_t BeginList(const char*, std::size_t) override { return npos; }
    void BeginElement(std::size_t) override {}
    void EndElement() override {}
    void EndList() override {}
    bool BeginRecord(const char*) override { return false; }
    void EndRecord() override {}
};
}  // namespace

bool FindColliderBox(const GameObject& object, Bounds* localBox) {
    Component* collider = object.GetComponent("BoxCollider");
    if (!collider || !collider->enabled()) return false;
    BoxFieldReader reader;
    collider->VisitFields(reader);
    // The caller's box is written only after this check, so each false return leaves it unchanged.
    if (!reader.sawSize) return false;
    *localBox = Bounds(reader.center, reader.size);
    return true;
}

}  // namespace engine
