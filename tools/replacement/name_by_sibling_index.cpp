/*
 * Renames the direct children in sibling order: with nameHead "Lamp" and startIndex 1, the first
 * three become Lamp1, Lamp2 and Lamp3.
 */
#include "tools/replacement/name_by_sibling_index.h"

using namespace engine;

void NameBySiblingIndex::ReNameChild() {
    const auto& children = transform()->Children();
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->gameObject()->SetName(nameHead + std::to_string(static_cast<int>(i) + startIndex));
}

ENGINE_REGISTER_COMPONENT(NameBySiblingIndex, "NameBySiblingIndex", engine::Component,
                          ENGINE_METHOD(NameBySiblingIndex, ReNameChild))
