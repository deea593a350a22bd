/*
 * Lets a field visitor read and write materials as text. Each visit function turns the current
 * pointers into names, hands the visitor a copy, and resolves names back to materials only if the
 * visitor changed them.
 */
#include "game/props/material_field.h"

#include <string>

#include "engine/render/asset_reference.h"

namespace {

std::string NameOf(const std::shared_ptr<engine::Material>& m) {
    if (!m) return {};
    // Materials the library does not report as loaded have no name to load them by, so they go out
    // as a live reference that MaterialNamed can look up.
    return engine::Materials::IsLoaded(m.get()) ? m->name() : engine::LiveAssets<engine::Material>::Keep(m);
}

std::shared_ptr<engine::Material> MaterialNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    if (engine::LiveAssets<engine::Material>::IsLiveReference(name)) return engine::LiveAssets<engine::Material>::Find(name);
    return engine::Materials::Load(name);  // a missing one is logged and left empty
}

}  // namespace

void VisitMaterialField(engine::FieldVisitor& v, const char* name, std::shared_ptr<engine::Material>& material) {
    const std::string before = NameOf(material);
    std::string after = before;
    v.Field(name, after);
    // An unchanged name leaves the pointer alone, so a visitor that only reads causes no load.
    if (after != before) material = MaterialNamed(after);
}

void VisitMaterialListField(engine::FieldVisitor& v, const char* name,
                            std::vector<std::shared_ptr<engine::Material>>& materials) {
    std::vector<std::string> before;
    before.reserve(materials.size());
    for (const auto& m : materials) before.push_back(NameOf(m));
    std::vector<std::string> after = before;
    v.Field(name, after);
    if (after == before) return;
    materials.clear();
    // One changed name rebuilds the whole list. Names that resolve to nothing stay as null
    // entries, so the others keep their indices.
    for (const std::string& n : after) materials.push_back(MaterialNamed(n));
}
