#pragma once
// Scene fields that hold templates (assets/resources/NAME.json) by name, "" for none.

#include <memory>
#include <vector>

#include "engine/scene/resources.h"

namespace engine {

class FieldVisitor;

// When the visitor changed the field, the template it now names (null for none, or when missing:
// that is logged) and true; otherwise the field is left alone.
bool VisitTemplateField(FieldVisitor& v, const char* name, std::shared_ptr<const Template>& value);
bool VisitTemplateListField(FieldVisitor& v, const char* name, std::vector<std::shared_ptr<const Template>>& values);

}  // namespace engine
