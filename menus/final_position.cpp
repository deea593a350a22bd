/*
 * Keeps a shared list of enabled anchors: OnEnable appends, OnDisable removes, and the lookups
 * read it from the back, so re-enabling an anchor makes it the preferred one of its kind.
 */
#include "menus/final_position.h"

#include <algorithm>

ENGINE_REGISTER_COMPONENT(FinalPosition, "FinalPosition", engine::Component)

void FinalPosition::OnEnable() {
    if (std::none_of(positionList.begin(), positionList.end(), [this](const auto& h) { return h.Refers(this); }))
        positionList.emplace_back(this);
}

void FinalPosition::OnDisable() {
    // Also drops handles whose anchor is gone, so dead entries do not pile up.
    std::erase_if(positionList, [this](const auto& h) { return !h || h.Refers(this); });
}

FinalPosition* FinalPosition::GetFinalPosition(PositionType positionType) {
    for (auto it = positionList.rbegin(); it != positionList.rend(); ++it)
        if (*it && (*it)->positionType == positionType) return it->Get();
    return nullptr;
}

engine::Transform* FinalPosition::GetFWindow() {
    if (FinalPosition* anchor = GetFinalPosition(PositionType::FWindow)) return anchor->transform();
    engine::GameObject* named = engine::GameObject::Find("FWindow");
    return named ? named->transform() : nullptr;
}
