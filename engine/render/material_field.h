#pragma once
// The scene fields that hold shared materials (a renderer's list, a component's own material or
// list): a loaded material by its file name, one made in code by live reference ("#12"), "" for none.

#include <memory>
#include <vector>

#include "engine/render/material.h"

namespace engine {

class FieldVisitor;

// Visit the material(s) as the field 'name'. When the visitor changed the field, they become the
// materials it now names (null for none, or when not found: that is logged) and the call returns
// true; otherwise they are left alone.
bool VisitMaterialField(FieldVisitor& v, const char* name, std::shared_ptr<Material>& material);
bool VisitMaterialListField(FieldVisitor& v, const char* name, std::vector<std::shared_ptr<Material>>& materials);

}  // namespace engine
