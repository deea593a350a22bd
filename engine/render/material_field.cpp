/*
 * Turns shared materials into names for a field visitor and back again. The visitor works on a
 * copy of the names, and materials are looked up only if that copy comes back different, so a
 * visitor that merely reads leaves the pointers untouched.
 */
#include "engine/render/material_field.h"

#include <string>

#include "engine/core/field_visitor.h"
#include "engine/core/log.h"
#include "engine/render/asset_reference.h"

namespace engine {
namespace {

std::string NameOf(const std::shared_ptr<Material>& m) {
    if (!m) return {};
    // IsLoaded compares the object and not just its name, so a clone of a cached material gets a
    // live reference instead of the file name it shares.
    return Materials::IsLoaded(m.get()) ? m->name() : LiveAssets<Material>::Keep(m);
}

std::shared_ptr<Material> MaterialNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    if (!LiveAssets<Material>::IsLiveReference(name)) return Materials::Load(name);  // logs a missing one
    auto found = LiveAssets<Material>::Find(name);
    if (!found) Log::Error("material " + name + " is gone: the object it was copied from no longer holds it");
    return found;
}

}  // namespace

bool VisitMaterialField(FieldVisitor& v, const char* name, std::shared_ptr<Material>& material) {
    const std::string before = NameOf(material);
    std::string after = before;
    v.Field(name, after);
    if (after == before) return false;
    material = MaterialNamed(after);
    return true;
}

bool VisitMaterialListField(FieldVisitor& v, const char* name, std::vector<std::shared_ptr<Material>>& materials) {
    std::vector<std::string> before;
    before.reserve(materials.size());
    for (const auto& m : materials) before.push_back(NameOf(m));
    std::vector<std::string> after = before;
    v.Field(name, after);
    if (after == before) return false;
    // One changed name resolves the whole list again. Length and order follow the new names, and
    // an empty or unresolved one leaves a null entry in its place.
    materials.clear();
    materials.reserve(after.size());
    for (const std::string& n : after) materials.push_back(MaterialNamed(n));
    return true;
}

}  // namespace engine
