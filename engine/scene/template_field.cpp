/*
 * Shows template fields to a visitor as plain names and loads a template only when the visitor
 * hands back a different name. An unchanged name keeps the pointer already held, so a visitor that
 * only reads the names causes no load.
 */
#include "engine/scene/template_field.h"

#include <string>

#include "engine/core/field_visitor.h"

namespace engine {
namespace {
std::string NameOf(const std::shared_ptr<const Template>& t) { return t ? t->name : std::string(); }
std::shared_ptr<const Template> Named(const std::string& name) { return name.empty() ? nullptr : Resources::Load(name); }
}  // namespace

bool VisitTemplateField(FieldVisitor& v, const char* name, std::shared_ptr<const Template>& value) {
    const std::string before = NameOf(value);
    std::string after = before;
    v.Field(name, after);
    if (after == before) return false;
    value = Named(after);
    return true;
}

bool VisitTemplateListField(FieldVisitor& v, const char* name, std::vector<std::shared_ptr<const Template>>& values) {
    std::vector<std::string> before;
    for (const auto& t : values) before.push_back(NameOf(t));
    std::vector<std::string> after = before;
    v.Field(name, after);
    if (after == before) return false;
    values.clear();
    // One changed entry looks up the whole list again; the position of an empty or missing name is
    // kept as null.
    for (const auto& n : after) values.push_back(Named(n));
    return true;
}

}  // namespace engine
