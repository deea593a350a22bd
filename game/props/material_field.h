#pragma once
// Scene fields that hold shared materials, named as renderers name theirs: a loaded material by
// its file name, one made in code by live reference ("#12"), "" for none.

#include <memory>
#include <vector>

#include "engine/core/field_visitor.h"
#include "engine/render/material.h"

void VisitMaterialField(engine::FieldVisitor& v, const char* name, std::shared_ptr<engine::Material>& material);
void VisitMaterialListField(engine::FieldVisitor& v, const char* name,
                            std::vector<std::shared_ptr<engine::Material>>& materials);
