#pragma once
// Numbers the children of an object: nameHead followed by the child's index plus startIndex.

#include <string>

#include "engine/core/core.h"

class NameBySiblingIndex : public engine::Component {
    ENGINE_COMPONENT(NameBySiblingIndex)
public:
    int startIndex = 0;
    std::string nameHead;

    void ReNameChild();
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("startIndex", startIndex);
        v.Field("nameHead", nameHead);
    }
};
